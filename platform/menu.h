#pragma once

#include <span>
#include <string_view>

namespace platform {

// One entry of a menu table: a command (text and command id), a submenu (text and
// its entries) or a separator (neither text nor id).
struct MenuEntry {
  std::string_view text;
  int commandId = 0;
  bool checkedAtStart = false;
  std::span<const MenuEntry> submenu = {};
  // On the menu bar itself: the entry stands at the right end where the platform can
  // do so, as help menus do.
  bool rightAligned = false;

  bool IsSeparator() const { return text.empty(); }
  bool IsSubmenu() const { return !submenu.empty(); }
};

constexpr MenuEntry Command(std::string_view text, int commandId, bool checked = false) {
  return MenuEntry{text, commandId, checked, {}, false};
}
constexpr MenuEntry Submenu(std::string_view text, std::span<const MenuEntry> entries) {
  return MenuEntry{text, 0, false, entries, false};
}
constexpr MenuEntry RightAlignedSubmenu(std::string_view text, std::span<const MenuEntry> entries) {
  return MenuEntry{text, 0, false, entries, true};
}
constexpr MenuEntry Separator() {
  return MenuEntry{};
}

}  // namespace platform
