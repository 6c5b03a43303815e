#pragma once

#include <QProgressBar>

#include "platform/progress_bar.h"

namespace platform::qt {

// The four operations of the platform's progress bar on a QProgressBar, which repaints
// itself at every change even while the program is busy.
class QtProgressBar final : public ProgressBar {
 public:
  explicit QtProgressBar(QProgressBar& bar);

  void SetPosition(int position) override;
  void SetStep(int step) override;
  void SetRange(int maximum) override;
  void Step() override;

  int Position() const override { return position_; }
  int Maximum() const override { return maximum_; }

 private:
  void Show();

  QProgressBar& bar_;
  int position_ = 0;
  int step_ = 10;
  int maximum_ = 100;
};

}  // namespace platform::qt
