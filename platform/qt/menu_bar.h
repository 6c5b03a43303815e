#pragma once

#include <QAction>
#include <QMenuBar>
#include <functional>
#include <map>
#include <span>

#include "platform/menu.h"

namespace platform::qt {

// The menu bar built from a menu table, with its commands reachable by id and by their
// shortcuts. Check marks are the program's to set: choosing an item never changes its
// mark by itself.
class MenuCommands {
 public:
  using CommandHandler = std::function<void(int commandId)>;

  MenuCommands(QMenuBar& bar, std::span<const MenuEntry> table, CommandHandler handler);

  void SetChecked(int commandId, bool checked);
  bool IsChecked(int commandId) const;
  // Triggers the item's action as a choice in the menu does; false when no item has the id.
  bool Trigger(int commandId);

 private:
  void AddEntries(QWidget& menu, std::span<const MenuEntry> entries);
  void AddMnemonics(QMenuBar& bar);
  void AddCommand(QWidget& menu, const MenuEntry& entry);
  void OnTriggered(int commandId);

  CommandHandler handler_;
  std::map<int, QAction*> actions_;
  std::map<int, bool> checked_;
};

}  // namespace platform::qt
