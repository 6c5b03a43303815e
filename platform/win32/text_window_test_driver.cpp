#include <windows.h>

#include <string>

#include "platform/text_window.h"
#include "platform/win32/text.h"
#include "platform/win32/text_window_impl.h"

namespace platform::testing {

namespace {

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

TextSeen ReadTextWindow(TextWindow& window) {
  const TextWindow::Impl& parts = window.impl();
  TextSeen seen;
  seen.shown = IsWindowVisible(parts.frame) != FALSE;
  seen.title = win32::Narrow(TextOf(parts.frame));
  std::wstring text = TextOf(parts.view);
  std::erase(text, L'\r');
  seen.text = win32::Narrow(text);
  SCROLLINFO scroll{sizeof scroll, SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
  GetScrollInfo(parts.view, SB_VERT, &scroll);
  seen.scrolls = scroll.nMax - scroll.nMin + 1 > static_cast<int>(scroll.nPage);
  return seen;
}

}  // namespace platform::testing
