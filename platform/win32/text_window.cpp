#include "platform/text_window.h"

#include <windows.h>

#include <algorithm>

#include "platform/win32/dialog_impl.h"
#include "platform/win32/frame_class.h"
#include "platform/win32/place_beside.h"
#include "platform/win32/surface.h"
#include "platform/win32/text.h"
#include "platform/win32/text_window_impl.h"

namespace platform {

namespace {

constexpr wchar_t kFrameClass[] = L"LinesOfActionText";
constexpr int kWidth = 560;
constexpr int kHeight = 480;

void RegisterTextClass() {
  static const bool registered = [] {
    win32::RegisterFrameClass(kFrameClass,
                              win32::FrameProcedure<TextWindow::Impl, &TextWindow::Impl::OnMessage>,
                              nullptr);
    return true;
  }();
  (void)registered;
}

// The edit control breaks lines only at a carriage return before the newline.
std::wstring WithReturns(const std::string& text) {
  std::wstring lines;
  for (const wchar_t letter : win32::Widen(text)) {
    if (letter == L'\n') lines += L'\r';
    lines += letter;
  }
  return lines;
}

}  // namespace

TextWindow::Impl::Impl(const std::string& title, const std::string& text) {
  RegisterTextClass();
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  frame = CreateWindowExW(0, kFrameClass, win32::Widen(title).c_str(), WS_OVERLAPPEDWINDOW, 0, 0,
                          kWidth, kHeight, nullptr, nullptr, instance, this);
  view = CreateWindowExW(
      WS_EX_CLIENTEDGE, L"EDIT", WithReturns(text).c_str(),
      WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 0, 0, 0, 0,
      frame, nullptr, instance, nullptr);
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  font = CreateFontIndirectW(&metrics.lfMessageFont);
  SendMessageW(view, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  RECT inner{};
  GetClientRect(frame, &inner);
  MoveWindow(view, 0, 0, inner.right, inner.bottom, FALSE);
}

TextWindow::Impl::~Impl() {
  DestroyWindow(frame);
  DeleteObject(font);
}

LRESULT TextWindow::Impl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      if (view != nullptr) MoveWindow(view, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      return 0;
    case WM_SETFOCUS:
      SetFocus(view);  // the keys scroll the text
      return 0;
    case WM_CLOSE:
      ShowWindow(frame, SW_HIDE);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(frame, message, wParam, lParam);
}

TextWindow::TextWindow(const std::string& title, const std::string& text)
    : impl_(std::make_unique<Impl>(title, text)) {}

TextWindow::~TextWindow() = default;

void TextWindow::ShowBeside(const Dialog& dialog) {
  const Rect place = win32::BesideWindow(impl_->frame, dialog.impl().window);
  SetWindowPos(impl_->frame, HWND_TOP, place.left, place.top, place.Width(), place.Height(), 0);
  ShowWindow(impl_->frame, SW_SHOW);
}

void TextWindow::Hide() {
  ShowWindow(impl_->frame, SW_HIDE);
}

bool TextWindow::IsShown() const {
  return IsWindowVisible(impl_->frame) != FALSE;
}

}  // namespace platform
