#pragma once

#include <windows.h>

#include "platform/progress_bar.h"

namespace platform::win32 {

// The four operations on a common-controls progress bar, which keeps the position,
// step and range itself and repaints at every change.
class Win32ProgressBar final : public ProgressBar {
 public:
  explicit Win32ProgressBar(HWND bar) : bar_(bar) {}

  void SetPosition(int position) override;
  void SetStep(int step) override;
  void SetRange(int maximum) override;
  void Step() override;

  int Position() const override;
  int Maximum() const override;

 private:
  HWND bar_;
};

}  // namespace platform::win32
