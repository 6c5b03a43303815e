#include <windows.h>
// The headers of the controls and dialogs need the definitions of <windows.h>.
#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/win32/dialog_impl.h"
#include "platform/win32/dialog_keys.h"
#include "platform/win32/text.h"
#include "platform/win32/window_thread.h"
#include "platform/work_scope.h"

namespace platform {

namespace {

constexpr wchar_t kDialogClass[] = L"LinesOfActionDialog";
constexpr wchar_t kClientClass[] = L"LinesOfActionClientArea";
constexpr DWORD kDialogStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kDialogExStyle = WS_EX_APPWINDOW;
constexpr int kRowMargin = 8;
constexpr int kRowPadding = 3;
constexpr int kRowSpacing = 8;
// Posted to the dialog when background work ends, so that the presses held back meanwhile
// come after the handler that started the work.
constexpr UINT kHandleHeldPresses = WM_APP + 2;

Dialog::Impl* ImplOf(HWND window) {
  return reinterpret_cast<Dialog::Impl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// Both windows carry the dialog's parts from their first message on.
Dialog::Impl* AttachImpl(HWND window, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  return ImplOf(window);
}

LRESULT CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Dialog::Impl* impl = AttachImpl(window, message, lParam);
  if (impl == nullptr || impl->window != window) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return impl->OnWindowMessage(message, wParam, lParam);
}

LRESULT CALLBACK ClientProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Dialog::Impl* impl = AttachImpl(window, message, lParam);
  if (impl == nullptr || impl->client != window) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return impl->OnClientMessage(message, wParam, lParam);
}

// The label and the bar are see-through for the mouse, as if they were drawn on the
// window beneath them.
LRESULT CALLBACK SeeThroughProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR) {
  if (message == WM_NCHITTEST) return HTTRANSPARENT;
  return DefSubclassProc(window, message, wParam, lParam);
}

// Without CS_DBLCLKS the second press of a double click arrives as a press.
void RegisterClasses() {
  static const bool registered = [] {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW dialog{};
    dialog.cbSize = sizeof dialog;
    dialog.lpfnWndProc = DialogProcedure;
    dialog.hInstance = instance;
    dialog.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    dialog.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    dialog.lpszClassName = kDialogClass;
    RegisterClassExW(&dialog);
    WNDCLASSEXW client = dialog;
    client.lpfnWndProc = ClientProcedure;
    client.hbrBackground = nullptr;
    client.lpszClassName = kClientClass;
    RegisterClassExW(&client);
    return true;
  }();
  (void)registered;
}

// The dialog's template asks for 9-point Arial, at the window's density.
HFONT CreateDialogFont(int dpi) {
  return CreateFontW(-MulDiv(9, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, L"Arial");
}

SIZE TextSize(HFONT font, const std::wstring& text) {
  HDC screen = GetDC(nullptr);
  HGDIOBJ original = SelectObject(screen, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  SIZE size{0, metrics.tmHeight};
  if (!text.empty())
    GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(screen, original);
  ReleaseDC(nullptr, screen);
  return size;
}

// A press on the strip below the client area, or on the row there, reaches the dialog;
// it counts as a press in the client area, below its bottom edge.
Point InClientArea(HWND from, HWND client, LPARAM lParam) {
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  MapWindowPoints(from, client, &point, 1);
  return Point{point.x, point.y};
}

// The window may be made as narrow as its frame, as on the other desktops, where the
// menu bar then takes more lines; Windows would keep room for the caption's buttons.
void AllowAnySize(MINMAXINFO& sizes) {
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, kDialogStyle, FALSE, kDialogExStyle);
  sizes.ptMinTrackSize = POINT{frame.right - frame.left, frame.bottom - frame.top};
}

Rect ClientRectOf(HWND window) {
  RECT rect{};
  ::GetClientRect(window, &rect);
  return win32::ToRect(rect);
}

}  // namespace

Dialog::Impl::Impl(Dialog& owner, const DialogTemplate& dialogTemplate)
    : owner(owner),
      initialWidth(dialogTemplate.clientWidth),
      initialHeight(dialogTemplate.clientHeight),
      labelText(win32::Widen(dialogTemplate.progressLabel)),
      helpCommandId(dialogTemplate.helpCommandId) {
  RegisterClasses();
  menu = std::make_unique<win32::MenuBar>(dialogTemplate.menu);
  surface = std::make_unique<win32::Surface>(
      dialogTemplate.clientWidth, dialogTemplate.clientHeight, GetSysColor(COLOR_BTNFACE));
  CreateWindows(dialogTemplate);
  SetInitialSize(dialogTemplate.clientWidth, dialogTemplate.clientHeight);
  created = true;
}

Dialog::Impl::~Impl() {
  DestroyWindow(window);
  DeleteObject(font);
}

void Dialog::Impl::CreateWindows(const DialogTemplate& dialogTemplate) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  const std::wstring title = win32::Widen(dialogTemplate.title);
  window = CreateWindowExW(kDialogExStyle, kDialogClass, title.c_str(), kDialogStyle, CW_USEDEFAULT,
                           CW_USEDEFAULT, dialogTemplate.clientWidth, dialogTemplate.clientHeight,
                           nullptr, menu->Handle(), instance, this);
  scale = win32::Scale{win32::DpiOf(window)};
  // The client area, which the row overlaps when the window is low, paints around it.
  client = CreateWindowExW(0, kClientClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0,
                           scale.ToDevice(initialWidth), scale.ToDevice(initialHeight), window,
                           nullptr, instance, this);
  CreateRow();
}

void Dialog::Impl::CreateRow() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  label =
      CreateWindowExW(0, L"STATIC", labelText.c_str(), WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT,
                      0, 0, 0, 0, window, nullptr, instance, nullptr);
  bar = CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 0, 0,
                        window, nullptr, instance, nullptr);
  progress = std::make_unique<win32::Win32ProgressBar>(bar);
  for (HWND part : {label, bar}) SetWindowSubclass(part, SeeThroughProcedure, 0, 0);
  FitRowToScale();
}

// The label's font and the row's height follow the window's density.
void Dialog::Impl::FitRowToScale() {
  HFONT previous = font;
  font = CreateDialogFont(scale.dpi);
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  if (previous != nullptr) DeleteObject(previous);
  rowHeight = TextSize(font, labelText).cy + 2 * scale.ToDevice(kRowPadding);
  PlaceRow();
}

// Below the client area's initial size, in client coordinates (the client area's corner
// is the dialog's): the label with its text's width at the left, the bar in the rest of
// the width. Both stay above the client area.
void Dialog::Impl::PlaceRow() {
  const int labelWidth = TextSize(font, labelText).cx;
  const int padding = scale.ToDevice(kRowPadding);
  const int margin = scale.ToDevice(kRowMargin);
  const int top = scale.ToDevice(initialHeight) + padding;
  const int height = rowHeight - 2 * padding;
  const int barLeft = margin + labelWidth + scale.ToDevice(kRowSpacing);
  SetWindowPos(label, HWND_TOP, margin, top, labelWidth, height, SWP_NOACTIVATE);
  SetWindowPos(bar, HWND_TOP, barLeft, top,
               std::max(0, scale.ToDevice(initialWidth) - margin - barLeft), height,
               SWP_NOACTIVATE);
}

// On a monitor of another density the window takes the rectangle that Windows offers
// for it there, and everything in it is drawn again at the new density.
void Dialog::Impl::OnDpiChanged(int dpi, const RECT& suggested) {
  scale = win32::Scale{dpi};
  FitRowToScale();
  SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  Invalidate(LogicalClientRect(), true);
  InvalidateRect(client, nullptr, FALSE);
}

// The menu bar may take more than one line; the size is set again once it is known,
// and the window stands in the middle of the screen, as a dialog without a position does.
void Dialog::Impl::SetInitialSize(int logicalWidth, int logicalHeight) {
  const int clientWidth = scale.ToDevice(logicalWidth);
  const int clientHeight = scale.ToDevice(logicalHeight);
  RECT outer{0, 0, clientWidth, clientHeight + rowHeight};
  AdjustWindowRectEx(&outer, kDialogStyle, TRUE, kDialogExStyle);
  SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const Rect inner = ClientRectOf(window);
  RECT now{};
  ::GetWindowRect(window, &now);
  const int width = (now.right - now.left) + clientWidth - inner.Width();
  const int height = (now.bottom - now.top) + clientHeight + rowHeight - inner.Height();
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  SetWindowPos(window, nullptr, work.left + std::max(0L, (work.right - work.left - width) / 2),
               work.top + std::max(0L, (work.bottom - work.top - height) / 2), width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// The client area takes all but a strip as high as the row at the bottom, or all while
// the row is hidden.
void Dialog::Impl::Layout() {
  if (client == nullptr) return;
  const Rect inner = ClientRectOf(window);
  const int clientHeight = std::max(0, inner.Height() - (rowShown ? rowHeight : 0));
  MoveWindow(client, 0, 0, inner.Width(), clientHeight, TRUE);
  surface->Resize(inner.Width(), clientHeight);
}

void Dialog::Impl::ShowRow(bool shown) {
  rowShown = shown;
  for (HWND part : {label, bar}) ShowWindow(part, shown ? SW_SHOWNA : SW_HIDE);
  Layout();
}

void Dialog::Impl::Initialise() {
  if (initialised) return;
  initialised = true;
  owner.OnOpen();
}

void Dialog::Impl::Show() {
  Initialise();
  ended = false;
  Invalidate(LogicalClientRect(), true);
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  SetFocus(window);
  ::UpdateWindow(window);
  ::UpdateWindow(client);
}

void Dialog::Impl::RunModalLoop() {
  MSG message{};
  while (!ended && GetMessageW(&message, nullptr, 0, 0) > 0) win32::DispatchThreadMessage(message);
}

// The loop may be waiting for a message; one more lets it see that the dialog ended.
void Dialog::Impl::End(int value) {
  if (working && stopWork) stopWork();
  result = value;
  ended = true;
  ShowWindow(window, SW_HIDE);
  PostMessageW(window, WM_NULL, 0, 0);
}

// Drawing in a paint shows itself at once, which must not start the paint handler over.
void Dialog::Impl::Paint() {
  if (painting) return;
  painting = true;
  owner.OnPaint();
  Validate();
  painting = false;
}

void Dialog::Impl::Invalidate(const Rect& rect, bool eraseFirst) {
  if (rect.IsEmpty()) return;
  invalid = invalid.IsEmpty()
                ? rect
                : Rect{std::min(invalid.left, rect.left), std::min(invalid.top, rect.top),
                       std::max(invalid.right, rect.right), std::max(invalid.bottom, rect.bottom)};
  erase = erase || eraseFirst;
}

void Dialog::Impl::Validate() {
  invalid = Rect{};
  erase = false;
}

Rect Dialog::Impl::LogicalClientRect() const {
  return scale.ToLogical(ClientRectOf(client));
}

void Dialog::Impl::ShowSurface(const Rect& rect) const {
  surface->ShowOn(client, rect);
}

Rect Dialog::Impl::DialogRect() const {
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  const Rect inner = ClientRectOf(window);
  MENUBARINFO bar{};
  bar.cbSize = sizeof bar;
  int top = origin.y;
  if (GetMenuBarInfo(window, OBJID_MENU, 0, &bar)) top = std::min<int>(top, bar.rcBar.top);
  return Rect{origin.x, top, origin.x + inner.Width(), origin.y + inner.Height()};
}

void Dialog::Impl::ResizeDialog(int width, int height) {
  RECT outer{};
  ::GetWindowRect(window, &outer);
  const Rect inner = DialogRect();
  SetWindowPos(window, nullptr, 0, 0,
               (outer.right - outer.left) - inner.Width() + scale.ToDevice(width),
               (outer.bottom - outer.top) - inner.Height() + scale.ToDevice(height),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {

// What lies around the client area, in device pixels: the frame, the menu bar, the row.
SIZE AroundClient(HWND window, HWND client) {
  RECT outer{};
  ::GetWindowRect(window, &outer);
  const Rect inner = ClientRectOf(client);
  return SIZE{(outer.right - outer.left) - inner.Width(),
              (outer.bottom - outer.top) - inner.Height()};
}

}  // namespace

// A maximised window is given its normal state first, which alone takes a size.
void Dialog::Impl::ResizeClient(int width, int height) {
  if (IsZoomed(window)) ShowWindow(window, SW_RESTORE);
  const SIZE around = AroundClient(window, client);
  SetWindowPos(window, nullptr, 0, 0, around.cx + scale.ToDevice(width),
               around.cy + scale.ToDevice(height), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Dialog::Impl::LimitSize(MINMAXINFO& sizes) const {
  AllowAnySize(sizes);
  if (minClientWidth <= 0 && minClientHeight <= 0) return;
  const SIZE around = AroundClient(window, client);
  sizes.ptMinTrackSize = POINT{around.cx + scale.ToDevice(minClientWidth),
                               around.cy + scale.ToDevice(minClientHeight)};
}

void Dialog::Impl::OnPress(Point devicePoint) {
  const Point point = scale.ToLogical(devicePoint);
  if (working) {
    heldPresses.push_back(point);
    return;
  }
  owner.OnLeftPress(point);
}

// A press that reaches the dialog while work runs waits as it would have on a busy
// window.
void Dialog::Impl::WhileWorking(const std::function<void()>& run,
                                const std::function<void()>& stop) {
  {
    const WorkScope scope(working, stopWork, stop);
    run();
  }
  PostMessageW(window, kHandleHeldPresses, 0, 0);
}

// Work that starts before the held presses come round keeps them until it ends.
void Dialog::Impl::HandleHeldPresses() {
  if (working) return;
  std::vector<Point> held;
  std::swap(held, heldPresses);
  for (const Point point : held) owner.OnLeftPress(point);
}

// The program is asked first; Enter, Escape and F1 that it leaves keep their meaning.
bool Dialog::Impl::OnKey(WPARAM key) {
  const std::optional<DialogKey> asked = win32::DialogKeyOf(key);
  if (asked && owner.OnKey(*asked)) return true;
  if (key == VK_RETURN) {
    owner.OnCloseRequest(kDialogOk);
  } else if (key == VK_ESCAPE) {
    owner.OnCloseRequest(kDialogCancel);
  } else if (key == VK_F1 && helpCommandId != 0) {
    owner.OnCommand(helpCommandId);
  } else {
    return false;
  }
  return true;
}

LRESULT Dialog::Impl::OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED) Layout();
      if (created) owner.OnSize();
      return 0;
    case WM_COMMAND:
      if (lParam != 0) break;
      owner.OnCommand(LOWORD(wParam));
      return 0;
    case WM_KEYDOWN:
      if (OnKey(wParam)) return 0;
      break;
    case WM_CLOSE:
      owner.OnCloseRequest(kDialogCancel);
      return 0;
    case WM_GETMINMAXINFO:
      if (client == nullptr) {
        AllowAnySize(*reinterpret_cast<MINMAXINFO*>(lParam));
      } else {
        LimitSize(*reinterpret_cast<MINMAXINFO*>(lParam));
      }
      return 0;
    case WM_LBUTTONDOWN:
      OnPress(InClientArea(window, client, lParam));
      return 0;
    case kHandleHeldPresses:
      HandleHeldPresses();
      return 0;
    case WM_DPICHANGED:
      OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void Dialog::Impl::OnClientPaint() {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(client, &paint);
  if (HasInvalid()) Paint();
  const RECT& area = paint.rcPaint;
  BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, surface->Dc(),
         area.left, area.top, SRCCOPY);
  EndPaint(client, &paint);
}

LRESULT Dialog::Impl::OnClientMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      OnClientPaint();
      return 0;
    case WM_ERASEBKGND:
      return TRUE;
    case WM_LBUTTONDOWN:
      // A drag that begins here is followed beyond the area's edges until the release.
      SetCapture(client);
      OnPress(Point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_MOUSEMOVE:
      owner.OnPointerMove(scale.ToLogical(Point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}),
                          (wParam & MK_LBUTTON) != 0);
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() == client) ReleaseCapture();
      owner.OnLeftRelease(scale.ToLogical(Point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
      return 0;
    default:
      return DefWindowProcW(client, message, wParam, lParam);
  }
}

namespace win32 {

// The dialogs are the windows of the dialog class; a message for one of their parts
// takes the shortcuts of the dialog's menu bar.
void DispatchThreadMessage(MSG& message) {
  HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  const bool ofDialog = root != nullptr && reinterpret_cast<WNDPROC>(GetWindowLongPtrW(
                                               root, GWLP_WNDPROC)) == DialogProcedure;
  const Dialog::Impl* impl = ofDialog ? ImplOf(root) : nullptr;
  HACCEL shortcuts = impl != nullptr ? impl->menu->Shortcuts() : nullptr;
  if (shortcuts != nullptr && TranslateAcceleratorW(root, shortcuts, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace win32

}  // namespace platform
