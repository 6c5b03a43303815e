#pragma once

#include <span>
#include <string_view>

namespace platform {

// The platform's own key for an action whose key differs between desktops.
enum class StandardKey { None, Undo, Redo };

// The key that chooses a command without opening its menu: a letter with Ctrl, a
// letter alone, or a standard key. The menu shows it beside the command's text.
struct Shortcut {
  char ctrlLetter = 0;  // 'A' to 'Z'; 0 for none
  StandardKey standard = StandardKey::None;
  char letter = 0;  // 'A' to 'Z', pressed alone; 0 for none

  bool IsNone() const { return ctrlLetter == 0 && standard == StandardKey::None && letter == 0; }
};

constexpr Shortcut Ctrl(char letter) {
  return Shortcut{letter, StandardKey::None};
}
constexpr Shortcut Standard(StandardKey key) {
  return Shortcut{0, key};
}
constexpr Shortcut Key(char letter) {
  return Shortcut{0, StandardKey::None, letter};
}

// One entry of a menu table: a command (text and command id), a submenu (text and
// its entries) or a separator (neither text nor id). The titles on the menu bar itself
// open with Alt and a letter of their text, which the platform chooses and marks.
struct MenuEntry {
  std::string_view text;
  int commandId = 0;
  bool checkedAtStart = false;
  std::span<const MenuEntry> submenu = {};
  // On the menu bar itself: the entry stands at the right end where the platform can
  // do so, as help menus do.
  bool rightAligned = false;
  Shortcut shortcut = {};

  bool IsSeparator() const { return text.empty(); }
  bool IsSubmenu() const { return !submenu.empty(); }
};

constexpr MenuEntry Command(std::string_view text, int commandId, bool checked = false) {
  return MenuEntry{text, commandId, checked, {}, false, {}};
}
constexpr MenuEntry Command(std::string_view text, int commandId, Shortcut shortcut) {
  return MenuEntry{text, commandId, false, {}, false, shortcut};
}
constexpr MenuEntry CheckedCommand(std::string_view text, int commandId, bool checked,
                                   Shortcut shortcut) {
  return MenuEntry{text, commandId, checked, {}, false, shortcut};
}
constexpr MenuEntry Submenu(std::string_view text, std::span<const MenuEntry> entries) {
  return MenuEntry{text, 0, false, entries, false, {}};
}
constexpr MenuEntry RightAlignedSubmenu(std::string_view text, std::span<const MenuEntry> entries) {
  return MenuEntry{text, 0, false, entries, true, {}};
}
constexpr MenuEntry Separator() {
  return MenuEntry{};
}

}  // namespace platform
