#include "platform/win32/menu_bar.h"

#include <cwctype>

#include "platform/menu_letters.h"
#include "platform/shortcut_text.h"
#include "platform/win32/text.h"

namespace platform::win32 {

namespace {

// The menu's own texts hold no mnemonic marker: an ampersand in them is shown as itself.
std::wstring TextOf(const MenuEntry& entry) {
  std::wstring text;
  for (const wchar_t c : Widen(entry.text)) {
    if (c == L'&') text += L'&';
    text += c;
  }
  return text;
}

WORD KeyOfLetter(char letter) {
  return static_cast<WORD>(std::towupper(static_cast<wint_t>(letter)));
}

ACCEL Key(BYTE modifiers, char letter, int commandId) {
  return ACCEL{static_cast<BYTE>(FVIRTKEY | modifiers), KeyOfLetter(letter),
               static_cast<WORD>(commandId)};
}

}  // namespace

MenuBar::MenuBar(std::span<const MenuEntry> table) : bar_(CreateMenu()) {
  AddEntries(bar_, table);
  AddMnemonics();
  if (!keys_.empty())
    shortcuts_ = CreateAcceleratorTableW(keys_.data(), static_cast<int>(keys_.size()));
}

void MenuBar::AddMnemonics() {
  MenuLetters letters;
  for (int i = 0; i < GetMenuItemCount(bar_); ++i) {
    wchar_t text[256] = {};
    GetMenuStringW(bar_, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
    std::wstring title = text;
    const std::optional<std::size_t> at = letters.Next(win32::Narrow(title));
    if (at) title.insert(*at, 1, L'&');
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_STRING;
    item.dwTypeData = title.data();
    SetMenuItemInfoW(bar_, static_cast<UINT>(i), TRUE, &item);
  }
}

MenuBar::~MenuBar() {
  if (shortcuts_ != nullptr) DestroyAcceleratorTable(shortcuts_);
}

void MenuBar::AddEntries(HMENU menu, std::span<const MenuEntry> entries) {
  for (const MenuEntry& entry : entries) AddEntry(menu, entry);
}

void MenuBar::AddEntry(HMENU menu, const MenuEntry& entry) {
  if (entry.IsSeparator()) {
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    return;
  }
  std::wstring text = TextOf(entry);
  if (!entry.IsSubmenu()) {
    const std::string shortcut = ShortcutText(entry.shortcut);
    if (!shortcut.empty()) text += L'\t' + Widen(shortcut);
    AddKeys(entry);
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

void MenuBar::AddKeys(const MenuEntry& entry) {
  const Shortcut& shortcut = entry.shortcut;
  if (shortcut.standard == StandardKey::Undo) {
    keys_.push_back(Key(FCONTROL, 'Z', entry.commandId));
  } else if (shortcut.standard == StandardKey::Redo) {
    keys_.push_back(Key(FCONTROL | FSHIFT, 'Z', entry.commandId));
    keys_.push_back(Key(FCONTROL, 'Y', entry.commandId));
  } else if (shortcut.letter != 0) {
    keys_.push_back(Key(0, shortcut.letter, entry.commandId));
  } else if (shortcut.ctrlLetter != 0) {
    keys_.push_back(Key(FCONTROL, shortcut.ctrlLetter, entry.commandId));
  }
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
