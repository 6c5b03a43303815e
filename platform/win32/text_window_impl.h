#pragma once

#include <windows.h>

#include "platform/text_window.h"

namespace platform {

// A top-level frame whose client area is a read-only edit control with a vertical
// scroll bar.
struct TextWindow::Impl {
  Impl(const std::string& title, const std::string& text);
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

  HWND frame = nullptr;
  HWND view = nullptr;
  HFONT font = nullptr;
};

}  // namespace platform
