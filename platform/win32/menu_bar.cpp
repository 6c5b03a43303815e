#include "platform/win32/menu_bar.h"

#include "platform/win32/text.h"

namespace platform::win32 {

namespace {

void AddEntries(HMENU menu, std::span<const MenuEntry> entries);

void AddEntry(HMENU menu, const MenuEntry& entry) {
  if (entry.IsSeparator()) {
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    return;
  }
  const std::wstring text = Widen(entry.text);
  if (!entry.IsSubmenu()) {
    const UINT checked = entry.checkedAtStart ? MF_CHECKED : MF_UNCHECKED;
    AppendMenuW(menu, MF_STRING | checked, static_cast<UINT_PTR>(entry.commandId), text.c_str());
    return;
  }
  HMENU submenu = CreatePopupMenu();
  AddEntries(submenu, entry.submenu);
  // On a menu bar, a right-justified title and every one after it stand at its right end.
  const UINT right = entry.rightAligned ? MF_RIGHTJUSTIFY : 0;
  AppendMenuW(menu, MF_POPUP | MF_STRING | right, reinterpret_cast<UINT_PTR>(submenu),
              text.c_str());
}

void AddEntries(HMENU menu, std::span<const MenuEntry> entries) {
  for (const MenuEntry& entry : entries) AddEntry(menu, entry);
}

}  // namespace

MenuBar::MenuBar(std::span<const MenuEntry> table) : bar_(CreateMenu()) {
  AddEntries(bar_, table);
}

bool MenuBar::HasCommand(int commandId) const {
  return GetMenuState(bar_, static_cast<UINT>(commandId), MF_BYCOMMAND) != static_cast<UINT>(-1);
}

void MenuBar::SetChecked(int commandId, bool checked) {
  CheckMenuItem(bar_, static_cast<UINT>(commandId),
                MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

bool MenuBar::IsChecked(int commandId) const {
  const UINT state = GetMenuState(bar_, static_cast<UINT>(commandId), MF_BYCOMMAND);
  return state != static_cast<UINT>(-1) && (state & MF_CHECKED) != 0;
}

}  // namespace platform::win32
