#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "platform/menu.h"

namespace platform::win32 {

// The menu bar built from a menu table, reached by command id, with an accelerator
// table for the shortcuts that its items show beside their texts. Check marks are the
// program's to set: choosing an item never changes one. The window that the bar is
// given to destroys it with itself; the accelerator table goes with this object.
class MenuBar {
 public:
  explicit MenuBar(std::span<const MenuEntry> table);
  ~MenuBar();
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  HMENU Handle() const { return bar_; }
  // Null when no command has a shortcut.
  HACCEL Shortcuts() const { return shortcuts_; }
  bool HasCommand(int commandId) const;
  void SetChecked(int commandId, bool checked);
  bool IsChecked(int commandId) const;

 private:
  void AddEntries(HMENU menu, std::span<const MenuEntry> entries);
  void AddEntry(HMENU menu, const MenuEntry& entry);
  void AddKeys(const MenuEntry& entry);
  void AddMnemonics();

  HMENU bar_;
  std::vector<ACCEL> keys_;
  HACCEL shortcuts_ = nullptr;
};

}  // namespace platform::win32
