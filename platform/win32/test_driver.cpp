#include "platform/test_driver.h"

#include <windows.h>
// The headers of the controls and dialogs need the definitions of <windows.h>.
#include <commctrl.h>
#include <dlgs.h>

#include <cctype>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/win32/dialog_impl.h"
#include "platform/win32/file_dialog_impl.h"
#include "platform/win32/frame_class.h"
#include "platform/win32/images_impl.h"
#include "platform/win32/png_file.h"
#include "platform/win32/table_window_impl.h"
#include "platform/win32/text.h"
#include "platform/win32/window_thread.h"

namespace platform::testing {

namespace {

Dialog::Impl& Parts(Dialog& dialog) {
  return dialog.impl();
}

std::string TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return win32::Narrow(text);
}

// A text as shown: a doubled ampersand shows as one, a single one marks the mnemonic.
std::string WithoutMnemonic(const std::string& text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && ++i == text.size()) break;
    shown += text[i];
  }
  return shown;
}

char MnemonicOf(const std::string& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return static_cast<char>(std::toupper(text[i + 1]));
    ++i;
  }
  return 0;
}

// A menu item's text holds the shortcut after a tab.
std::string BeforeTab(const std::string& text) {
  return text.substr(0, text.find('\t'));
}
std::string AfterTab(const std::string& text) {
  const std::size_t tab = text.find('\t');
  return tab == std::string::npos ? std::string() : text.substr(tab + 1);
}

// A rectangle of the screen in the coordinates of the dialog's own rectangle.
Rect InDialog(Dialog& dialog, const RECT& onScreen) {
  const Rect origin = Parts(dialog).DialogRect();
  return Rect{onScreen.left - origin.left, onScreen.top - origin.top, onScreen.right - origin.left,
              onScreen.bottom - origin.top};
}

Rect InDialog(Dialog& dialog, HWND child) {
  RECT rect{};
  ::GetWindowRect(child, &rect);
  return InDialog(dialog, rect);
}

// Actions that run from the thread's message loop, whichever loop that is: the
// dialog's own or that of a box or dialog shown meanwhile.
std::map<UINT_PTR, std::function<bool()>>& Pending() {
  static std::map<UINT_PTR, std::function<bool()>> pending;
  return pending;
}

void RepeatUntilDone(std::function<bool()> action);

// The timer stops before the action runs: an action that opens a box runs a message
// loop of its own, in which the timer must not start it again.
void CALLBACK RunPending(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  const auto found = Pending().find(timer);
  if (found == Pending().end()) return;
  std::function<bool()> action = std::move(found->second);
  Pending().erase(found);
  if (!action()) RepeatUntilDone(std::move(action));
}

// Runs the action every few milliseconds until it says it is done.
void RepeatUntilDone(std::function<bool()> action) {
  const UINT_PTR timer = SetTimer(nullptr, 0, 10, RunPending);
  Pending()[timer] = std::move(action);
}

void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  PostMessageW(window, message, wParam, lParam);
  ProcessEvents();
}

// The part of the window that the system gives a press at the point to: the topmost
// visible child under it that does not let the mouse through, or else the window.
HWND PartUnder(HWND window, POINT onScreen) {
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    RECT rect{};
    ::GetWindowRect(child, &rect);
    if (!IsWindowVisible(child) || !PtInRect(&rect, onScreen)) continue;
    const LRESULT hit = SendMessageW(child, WM_NCHITTEST, 0, MAKELPARAM(onScreen.x, onScreen.y));
    if (hit != HTTRANSPARENT) return child;
  }
  return window;
}

// The press goes to the part under the point, in that part's coordinates: the device
// pixels of the logical point.
void PostPress(Dialog& dialog, Point point, UINT down, UINT up, WPARAM held) {
  Dialog::Impl& parts = Parts(dialog);
  const Point device = parts.scale.ToDevice(point);
  POINT at{device.x, device.y};
  ClientToScreen(parts.client, &at);
  HWND target = PartUnder(parts.window, at);
  ScreenToClient(target, &at);
  const LPARAM where = MAKELPARAM(at.x, at.y);
  PostMessageW(target, down, held, where);
  PostMessageW(target, up, 0, where);
}

void PostPress(Dialog& dialog, Point point) {
  PostPress(dialog, point, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
}

std::string ItemText(HMENU menu, int position, MENUITEMINFOW& item) {
  wchar_t text[256] = {};
  item.cbSize = sizeof item;
  item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
  item.dwTypeData = text;
  item.cch = 255;
  GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &item);
  return win32::Narrow(text);
}

MenuNode NodeOf(HMENU menu, int position) {
  MENUITEMINFOW item{};
  const std::string text = ItemText(menu, position, item);
  MenuNode node;
  if ((item.fType & MFT_SEPARATOR) != 0) return node;
  node.text = WithoutMnemonic(BeforeTab(text));
  if (item.hSubMenu != nullptr) {
    for (int i = 0; i < GetMenuItemCount(item.hSubMenu); ++i)
      node.children.push_back(NodeOf(item.hSubMenu, i));
  } else {
    node.commandId = static_cast<int>(item.wID);
    node.checked = (item.fState & MFS_CHECKED) != 0;
  }
  return node;
}

}  // namespace

void Open(Dialog& dialog) {
  Parts(dialog).Show();
  ProcessEvents();
}

bool IsShown(Dialog& dialog) {
  return IsWindowVisible(Parts(dialog).window) != FALSE;
}

int RunModalWith(Dialog& dialog, std::function<void()> action) {
  RepeatUntilDone([&dialog, action = std::move(action)] {
    if (!IsShown(dialog)) return false;
    action();
    return true;
  });
  return dialog.Run();
}

void Click(Dialog& dialog, Point point, MouseButton button) {
  if (button == MouseButton::Left) {
    PostPress(dialog, point);
  } else {
    PostPress(dialog, point, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON);
  }
  ProcessEvents();
}

// A window class without double-click messages gets the second press of a double
// click as a press.
void DoubleClick(Dialog& dialog, Point point) {
  PostPress(dialog, point);
  PostPress(dialog, point);
  ProcessEvents();
}

// The client area has the mouse from the press on, as a drag that begins in it does.
void Drag(Dialog& dialog, Point from, Point to) {
  Dialog::Impl& parts = Parts(dialog);
  const auto where = [&](Point point) {
    const Point device = parts.scale.ToDevice(point);
    return MAKELPARAM(device.x, device.y);
  };
  PostMessageW(parts.client, WM_LBUTTONDOWN, MK_LBUTTON, where(from));
  PostMessageW(parts.client, WM_MOUSEMOVE, MK_LBUTTON, where(to));
  PostMessageW(parts.client, WM_LBUTTONUP, 0, where(to));
  ProcessEvents();
}

void MovePointer(Dialog& dialog, Point point) {
  Dialog::Impl& parts = Parts(dialog);
  const Point device = parts.scale.ToDevice(point);
  PostMessageW(parts.client, WM_MOUSEMOVE, 0, MAKELPARAM(device.x, device.y));
  ProcessEvents();
}

void PostClick(Dialog& dialog, Point point) {
  PostPress(dialog, point);
}

void RunSoon(std::function<void()> action) {
  RepeatUntilDone([action = std::move(action)] {
    action();
    return true;
  });
}

namespace {

WPARAM VirtualKeyOf(Key key) {
  static constexpr WPARAM kKeys[] = {VK_RETURN, VK_ESCAPE, VK_F1,   VK_LEFT, VK_RIGHT, VK_UP,
                                     VK_DOWN,   VK_SPACE,  VK_HOME, VK_END,  VK_TAB,   VK_F6};
  return kKeys[static_cast<int>(key)];
}

}  // namespace

void PressKey(Dialog& dialog, Key key) {
  const WPARAM code = VirtualKeyOf(key);
  HWND target = Parts(dialog).window;
  PostMessageW(target, WM_KEYDOWN, code, 1);
  Post(target, WM_KEYUP, code, static_cast<LPARAM>(0xC0000001u));
}

namespace {

struct KeyCombination {
  std::vector<BYTE> modifiers;  // virtual keys held down
  WPARAM key = 0;
};

// "Ctrl+Shift+Z": modifiers, then a letter or a digit.
KeyCombination ParseKeys(const std::string& keys) {
  KeyCombination combination;
  std::istringstream parts(keys);
  std::string part;
  while (std::getline(parts, part, '+')) {
    if (part == "Ctrl") {
      combination.modifiers.push_back(VK_CONTROL);
    } else if (part == "Shift") {
      combination.modifiers.push_back(VK_SHIFT);
    } else if (part == "Alt") {
      combination.modifiers.push_back(VK_MENU);
    } else if (part.size() == 1) {
      combination.key = static_cast<WPARAM>(std::toupper(static_cast<unsigned char>(part[0])));
    }
  }
  return combination;
}

}  // namespace

// Posted keys do not change the keyboard's state, which shortcuts read: the modifiers
// are held down in it while the keys are handled.
void PressKeys(Dialog& dialog, const std::string& keys) {
  const KeyCombination combination = ParseKeys(keys);
  BYTE before[256] = {};
  GetKeyboardState(before);
  BYTE held[256];
  std::copy(std::begin(before), std::end(before), std::begin(held));
  bool alt = false;
  for (const BYTE modifier : combination.modifiers) {
    held[modifier] = 0x80;
    alt = alt || modifier == VK_MENU;
  }
  SetKeyboardState(held);
  HWND focus = GetFocus();
  HWND target = focus != nullptr && GetAncestor(focus, GA_ROOT) == Parts(dialog).window
                    ? focus
                    : Parts(dialog).window;
  // With Alt, the keys are system keys, and the context bit (29) says that Alt is down.
  // Alt and a title's letter open its menu in the menu's own modal loop, which returns
  // only once the menu closes.
  const UINT down = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
  const UINT up = alt ? WM_SYSKEYUP : WM_KEYUP;
  const LPARAM context = alt ? 1 << 29 : 0;
  PostMessageW(target, down, combination.key, 1 | context);
  Post(target, up, combination.key, static_cast<LPARAM>(0xC0000001u) | context);
  SetKeyboardState(before);
}

// A menu of Win32 is open only inside the modal loop that tracks it, which has ended
// whenever a test looks.
std::string OpenMenu() {
  return {};
}

void CloseMenus() {
  EndMenu();
}

void PressCloseBox(Dialog& dialog) {
  Post(Parts(dialog).window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void Resize(Dialog& dialog, int width, int height) {
  Parts(dialog).ResizeDialog(width, height);
  ProcessEvents();
}

void Maximise(Dialog& dialog) {
  ShowWindow(Parts(dialog).window, SW_MAXIMIZE);
  ProcessEvents();
}

void Minimise(Dialog& dialog) {
  ShowWindow(Parts(dialog).window, SW_MINIMIZE);
  ProcessEvents();
}

void Restore(Dialog& dialog) {
  ShowWindow(Parts(dialog).window, SW_RESTORE);
  ProcessEvents();
}

Image DrawnClientArea(Dialog& dialog) {
  return Parts(dialog).surface->Pixels();
}

// What the window shows, copied from its own device context.
Image ShownClientArea(Dialog& dialog) {
  HWND client = Parts(dialog).client;
  RECT area{};
  ::GetClientRect(client, &area);
  void* bits = nullptr;
  HBITMAP copy = win32::CreateTopDownDib(area.right, area.bottom, &bits);
  HDC to = CreateCompatibleDC(nullptr);
  HGDIOBJ original = SelectObject(to, copy);
  HDC from = GetDC(client);
  BitBlt(to, 0, 0, area.right, area.bottom, from, 0, 0, SRCCOPY);
  ReleaseDC(client, from);
  Image image = win32::ImageOfDib(static_cast<const std::uint32_t*>(bits), area.right, area.bottom);
  SelectObject(to, original);
  DeleteDC(to);
  DeleteObject(copy);
  return image;
}

// The screen's pixels where the window lies, menu bar included.
Image ShownWindow(Dialog& dialog) {
  const Rect shown = Parts(dialog).DialogRect();
  void* bits = nullptr;
  HBITMAP copy = win32::CreateTopDownDib(shown.Width(), shown.Height(), &bits);
  HDC to = CreateCompatibleDC(nullptr);
  HGDIOBJ original = SelectObject(to, copy);
  HDC screen = GetDC(nullptr);
  BitBlt(to, 0, 0, shown.Width(), shown.Height(), screen, shown.left, shown.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  Image image =
      win32::ImageOfDib(static_cast<const std::uint32_t*>(bits), shown.Width(), shown.Height());
  SelectObject(to, original);
  DeleteDC(to);
  DeleteObject(copy);
  return image;
}

bool SavePng(const Image& picture, const std::string& path) {
  return win32::WritePng(picture, path);
}

std::vector<MenuNode> MenuBar(Dialog& dialog) {
  HMENU bar = Parts(dialog).menu->Handle();
  std::vector<MenuNode> nodes;
  for (int i = 0; i < GetMenuItemCount(bar); ++i) nodes.push_back(NodeOf(bar, i));
  return nodes;
}

Rect MenuTitleRect(Dialog& dialog, const std::string& title) {
  Dialog::Impl& parts = Parts(dialog);
  HMENU bar = parts.menu->Handle();
  for (int i = 0; i < GetMenuItemCount(bar); ++i) {
    if (NodeOf(bar, i).text != title) continue;
    RECT rect{};
    GetMenuItemRect(parts.window, bar, static_cast<UINT>(i), &rect);
    return InDialog(dialog, rect);
  }
  return Rect{};
}

namespace {

// The item of the command, searched through every menu below the one given.
std::optional<std::string> ItemTextOf(HMENU menu, int commandId) {
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    MENUITEMINFOW item{};
    const std::string text = ItemText(menu, i, item);
    if (item.hSubMenu != nullptr) {
      if (auto found = ItemTextOf(item.hSubMenu, commandId)) return found;
    } else if ((item.fType & MFT_SEPARATOR) == 0 && static_cast<int>(item.wID) == commandId) {
      return text;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string MenuItemShortcut(Dialog& dialog, int commandId) {
  return AfterTab(ItemTextOf(Parts(dialog).menu->Handle(), commandId).value_or(""));
}

char MenuTitleMnemonic(Dialog& dialog, const std::string& title) {
  HMENU bar = Parts(dialog).menu->Handle();
  for (int i = 0; i < GetMenuItemCount(bar); ++i) {
    MENUITEMINFOW item{};
    const std::string text = ItemText(bar, i, item);
    if (WithoutMnemonic(text) == title) return MnemonicOf(text);
  }
  return 0;
}

// A choice in a menu sends the command to the window, which runs it before this returns.
bool ChooseMenuItem(Dialog& dialog, int commandId) {
  Dialog::Impl& parts = Parts(dialog);
  if (!parts.menu->HasCommand(commandId)) return false;
  SendMessageW(parts.window, WM_COMMAND, MAKEWPARAM(commandId, 0), 0);
  return true;
}

std::string WindowTitle(Dialog& dialog) {
  return TextOf(Parts(dialog).window);
}

std::string ProgressLabel(Dialog& dialog) {
  return TextOf(Parts(dialog).label);
}

Rect ClientAreaRect(Dialog& dialog) {
  return InDialog(dialog, Parts(dialog).client);
}
Rect ProgressLabelRect(Dialog& dialog) {
  return InDialog(dialog, Parts(dialog).label);
}
Rect ProgressBarRect(Dialog& dialog) {
  return InDialog(dialog, Parts(dialog).bar);
}

int ShownProgressValue(Dialog& dialog) {
  return static_cast<int>(SendMessageW(Parts(dialog).bar, PBM_GETPOS, 0, 0));
}

bool HasIcon(Dialog& dialog) {
  return SendMessageW(Parts(dialog).window, WM_GETICON, ICON_BIG, 0) != 0;
}

Image PixelsOf(const Bitmap& bitmap) {
  if (!bitmap.IsLoaded()) return Image{};
  return win32::ImageOfBitmap(bitmap.impl()->handle, bitmap.Width(), bitmap.Height());
}

namespace {

std::string ListText(HWND list, int row, int column) {
  wchar_t text[256] = {};
  ListView_GetItemText(list, row, column, text, 256);
  return win32::Narrow(text);
}

}  // namespace

TableSeen ReadTable(TableWindow& window) {
  const TableWindow::Impl& parts = window.impl();
  TableSeen seen;
  seen.shown = window.IsShown();
  seen.title = TextOf(parts.frame);
  seen.hasIcon = GetClassLongPtrW(parts.frame, GCLP_HICON) != 0;
  // The list view's first column holds the labels; the table's columns follow it.
  for (int column = 1; column <= parts.columns; ++column) {
    wchar_t text[256] = {};
    LVCOLUMNW entry{};
    entry.mask = LVCF_TEXT;
    entry.pszText = text;
    entry.cchTextMax = 256;
    ListView_GetColumn(parts.list, column, &entry);
    seen.columnTitles.push_back(win32::Narrow(text));
  }
  for (int row = 0; row < ListView_GetItemCount(parts.list); ++row) {
    TableRow& line = seen.rows.emplace_back();
    line.heading = parts.rows.at(static_cast<std::size_t>(row)).heading;
    line.label = ListText(parts.list, row, 0);
    if (line.heading) continue;
    for (int column = 1; column <= parts.columns; ++column)
      line.cells.push_back(ListText(parts.list, row, column));
  }
  seen.active = GetForegroundWindow() == parts.frame;
  seen.highlighted = parts.highlighted;
  seen.footer = TextOf(parts.footer);
  RECT frame{};
  ::GetWindowRect(parts.frame, &frame);
  seen.frame = win32::ToRect(frame);
  return seen;
}

void ClickCell(TableWindow& window, TableCell cell) {
  HWND list = window.impl().list;
  RECT place{};
  ListView_GetSubItemRect(list, cell.row, cell.column + 1, LVIR_BOUNDS, &place);
  const LPARAM centre = MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2);
  PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, centre);
  Post(list, WM_LBUTTONUP, 0, centre);
}

void PressKeyInTable(TableWindow& window, TableKeyPress key) {
  static constexpr WPARAM kCodes[] = {VK_UP, VK_DOWN, VK_HOME, VK_END, VK_RETURN};
  const WPARAM code = kCodes[static_cast<int>(key)];
  HWND list = window.impl().list;
  PostMessageW(list, WM_KEYDOWN, code, 1);
  Post(list, WM_KEYUP, code, static_cast<LPARAM>(0xC0000001u));
}

Rect AvailableScreenArea(Dialog& dialog) {
  return win32::ToRect(win32::WorkAreaOf(Parts(dialog).window));
}

void MoveDialog(Dialog& dialog, Point topLeft) {
  SetWindowPos(Parts(dialog).window, nullptr, topLeft.x, topLeft.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CloseTableWindow(TableWindow& window) {
  Post(window.impl().frame, WM_SYSCOMMAND, SC_CLOSE, 0);
}

Image DoubleSizePixelsOf(const Bitmap& bitmap) {
  if (!bitmap.IsLoaded() || bitmap.impl()->doubleSize == nullptr) return Image{};
  return win32::ImageOfBitmap(bitmap.impl()->doubleSize, 2 * bitmap.Width(), 2 * bitmap.Height());
}

namespace {

std::vector<HWND> ChildrenOf(HWND window) {
  std::vector<HWND> children;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM list) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  return children;
}

std::string ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return win32::Narrow(name);
}

bool IsStandardIcon(HICON icon, const wchar_t* name) {
  return icon != nullptr && icon == LoadIconW(nullptr, name);
}

// The box is a dialog of the system with a static control for its icon, one for its
// text and a button for each answer; the buttons it does not need stay hidden.
void ReadMessageBox(HWND box, ModalSeen& seen) {
  seen.messageBox = true;
  seen.caption = TextOf(box);
  for (HWND child : ChildrenOf(box)) {
    const std::string kind = ClassOf(child);
    if (kind == "Static" && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
      const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
      seen.warningIcon = IsStandardIcon(icon, IDI_WARNING);
      seen.informationIcon = IsStandardIcon(icon, IDI_INFORMATION);
    } else if (kind == "Static" && seen.text.empty()) {
      seen.text = TextOf(child);
    } else if (kind == "Button" && IsWindowVisible(child)) {
      seen.buttons.push_back(WithoutMnemonic(TextOf(child)));
    }
  }
}

void AnswerMessageBox(HWND box, bool accept) {
  const bool yesNo = GetDlgItem(box, IDYES) != nullptr && IsWindowVisible(GetDlgItem(box, IDYES));
  const int button = yesNo ? (accept ? IDYES : IDNO) : IDOK;
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
}

// The explorer-style dialog keeps the file name in a combo box, the older style in an
// edit control.
HWND FileNameField(HWND dialog) {
  HWND field = GetDlgItem(dialog, cmb13);
  return field != nullptr ? field : GetDlgItem(dialog, edt1);
}

std::string ComboText(HWND combo, LRESULT index) {
  const auto length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length == CB_ERR) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return win32::Narrow(text);
}

void ReadFileDialog(HWND dialog, const win32::OpenFileDialog& open, ModalSeen& seen) {
  seen.fileDialog = true;
  // The system's dialog is a window of the program's own thread, which tests drive like
  // any other; it is not a desktop's dialog out of their reach.
  seen.nativeDialog = false;
  seen.saveDialog = open.save;
  seen.confirmsOverwrite = (open.settings->Flags & OFN_OVERWRITEPROMPT) != 0;
  seen.acceptsMissingFile = (open.settings->Flags & OFN_FILEMUSTEXIST) == 0;
  if (open.settings->lpstrDefExt != nullptr)
    seen.defaultSuffix = win32::Narrow(open.settings->lpstrDefExt);
  HWND filters = GetDlgItem(dialog, cmb1);
  const auto count = SendMessageW(filters, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) seen.nameFilters.push_back(ComboText(filters, i));
  seen.selectedFilter = ComboText(filters, SendMessageW(filters, CB_GETCURSEL, 0, 0));
  seen.proposedName = TextOf(FileNameField(dialog));
}

void AnswerFileDialog(HWND dialog, bool accept, const std::string& fileName, int filter) {
  if (accept && filter >= 0) {
    HWND filters = GetDlgItem(dialog, cmb1);
    SendMessageW(filters, CB_SETCURSEL, static_cast<WPARAM>(filter), 0);
    // A choice in the list sends both notices; the dialog acts on the second.
    for (const WORD notice : {CBN_SELCHANGE, CBN_SELENDOK}) {
      SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(cmb1, notice), reinterpret_cast<LPARAM>(filters));
    }
  }
  if (accept) SetWindowTextW(FileNameField(dialog), win32::Widen(fileName).c_str());
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(accept ? IDOK : IDCANCEL, BN_CLICKED), 0);
}

// The visible dialog of the system that this thread shows, if any.
HWND ShownSystemDialog() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM result) {
        if (!IsWindowVisible(window) || ClassOf(window) != "#32770") return TRUE;
        *reinterpret_cast<HWND*>(result) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

bool AnswerShownModal(ModalSeen& seen, bool accept, const std::string& fileName, int filter) {
  HWND shown = ShownSystemDialog();
  if (shown == nullptr) return false;
  seen.shown = true;
  const win32::OpenFileDialog& open = win32::CurrentFileDialog();
  if (open.settings != nullptr) {
    ReadFileDialog(shown, open, seen);
    AnswerFileDialog(shown, accept, fileName, filter);
  } else {
    ReadMessageBox(shown, seen);
    AnswerMessageBox(shown, accept);
  }
  return true;
}

}  // namespace

void AnswerNextModal(ModalSeen& seen, bool accept, const std::string& fileName, int filter) {
  RepeatUntilDone([&seen, accept, fileName, filter] {
    return AnswerShownModal(seen, accept, fileName, filter);
  });
}

// The radio buttons of the dialog are its choices, in the order of their ids.
void AnswerNextChoice(ChoiceSeen& seen, int choice) {
  RepeatUntilDone([&seen, choice] {
    HWND shown = ShownSystemDialog();
    if (shown == nullptr) return false;
    seen.shown = true;
    seen.caption = TextOf(shown);
    std::vector<HWND> radios;
    for (HWND child : ChildrenOf(shown)) {
      const std::string kind = ClassOf(child);
      const LONG style = GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK;
      if (kind == "Static" && seen.text.empty()) seen.text = TextOf(child);
      if (kind == "Button" && style == BS_AUTORADIOBUTTON) radios.push_back(child);
    }
    for (std::size_t i = 0; i < radios.size(); ++i) {
      seen.choices.push_back(TextOf(radios[i]));
      if (SendMessageW(radios[i], BM_GETCHECK, 0, 0) == BST_CHECKED)
        seen.marked = static_cast<int>(i);
    }
    if (choice >= 0) SendMessageW(radios[static_cast<std::size_t>(choice)], BM_CLICK, 0, 0);
    const int button = choice >= 0 ? IDOK : IDCANCEL;
    PostMessageW(shown, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(shown, button)));
    return true;
  });
}

void ProcessEvents() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) win32::DispatchThreadMessage(message);
}

}  // namespace platform::testing
