#pragma once

#include <windows.h>

#include <span>

#include "platform/menu.h"

namespace platform::win32 {

// The menu bar built from a menu table, reached by command id. Check marks are the
// program's to set: choosing an item never changes one. The window that the bar is
// given to destroys it with itself.
class MenuBar {
 public:
  explicit MenuBar(std::span<const MenuEntry> table);

  HMENU Handle() const { return bar_; }
  bool HasCommand(int commandId) const;
  void SetChecked(int commandId, bool checked);
  bool IsChecked(int commandId) const;

 private:
  HMENU bar_;
};

}  // namespace platform::win32
