#include "platform/qt/menu_bar.h"

#include <QMenu>
#include <QProxyStyle>
#include <QString>

namespace platform::qt {

namespace {

// Styles that draw separators on a menu bar put the menus after one at its right end;
// this style asks for that, so that a separator can right-align the help menu.
class RightAlignedMenusStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_DrawMenuBarSeparator) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

void AddSeparator(QWidget& menu) {
  auto* separator = new QAction(&menu);
  separator->setSeparator(true);
  menu.addAction(separator);
}

QString TextOf(const MenuEntry& entry) {
  return QString::fromUtf8(entry.text.data(), static_cast<qsizetype>(entry.text.size()));
}

}  // namespace

MenuCommands::MenuCommands(QMenuBar& bar, std::span<const MenuEntry> table, CommandHandler handler)
    : handler_(std::move(handler)) {
  auto* style = new RightAlignedMenusStyle;
  style->setParent(&bar);
  bar.setStyle(style);
  AddEntries(bar, table);
}

void MenuCommands::AddEntries(QWidget& menu, std::span<const MenuEntry> entries) {
  for (const MenuEntry& entry : entries) {
    if (entry.IsSeparator()) {
      AddSeparator(menu);
    } else if (entry.IsSubmenu()) {
      if (entry.rightAligned) AddSeparator(menu);
      auto* submenu = new QMenu(TextOf(entry), &menu);
      AddEntries(*submenu, entry.submenu);
      menu.addAction(submenu->menuAction());
    } else {
      AddCommand(menu, entry);
    }
  }
}

void MenuCommands::AddCommand(QWidget& menu, const MenuEntry& entry) {
  auto* action = new QAction(TextOf(entry), &menu);
  action->setData(entry.commandId);
  const int id = entry.commandId;
  QObject::connect(action, &QAction::triggered, action, [this, id] { OnTriggered(id); });
  menu.addAction(action);
  actions_[id] = action;
  SetChecked(id, entry.checkedAtStart);
}

// An item shows a mark only while it is checked, as plain menus do; a checkable action
// would show an empty box beside every other item.
void MenuCommands::SetChecked(int commandId, bool checked) {
  const auto found = actions_.find(commandId);
  if (found == actions_.end()) return;
  checked_[commandId] = checked;
  found->second->setCheckable(checked);
  found->second->setChecked(checked);
}

bool MenuCommands::IsChecked(int commandId) const {
  const auto found = checked_.find(commandId);
  return found != checked_.end() && found->second;
}

bool MenuCommands::Trigger(int commandId) {
  const auto found = actions_.find(commandId);
  if (found == actions_.end()) return false;
  found->second->trigger();
  return true;
}

// A checkable action has already toggled itself when it reports the choice; its mark
// goes back to the program's before the command runs.
void MenuCommands::OnTriggered(int commandId) {
  const bool checked = IsChecked(commandId);
  actions_[commandId]->setChecked(checked);
  handler_(commandId);
}

}  // namespace platform::qt
