#pragma once

#include <windows.h>

namespace platform::win32 {

// The window procedure of a top-level frame whose parts object (Impl) was handed to
// CreateWindowExW as its creation parameter: the object is kept with the window and its
// handler answers the frame's messages; the window's own default handles the rest,
// before the object is known and for any other window.
template <class Impl, LRESULT (Impl::*kHandler)(UINT, WPARAM, LPARAM)>
LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* impl = reinterpret_cast<Impl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (impl == nullptr || impl->frame != window)
    return DefWindowProcW(window, message, wParam, lParam);
  return (impl->*kHandler)(message, wParam, lParam);
}

// The screen's area for windows on the monitor that holds most of the window.
inline RECT WorkAreaOf(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  return monitor.rcWork;
}

// The program's icon at the size of the system's metric: the first icon of its file,
// as Explorer shows it; null in a program without one.
inline HICON ProgramIcon(int metric) {
  struct Wanted {
    int size;
    HICON icon;
  } wanted{GetSystemMetrics(metric), nullptr};
  EnumResourceNamesW(
      GetModuleHandleW(nullptr), RT_GROUP_ICON,
      [](HMODULE module, LPCWSTR, LPWSTR name, LONG_PTR found) -> BOOL {
        auto* into = reinterpret_cast<Wanted*>(found);
        into->icon = static_cast<HICON>(
            LoadImageW(module, name, IMAGE_ICON, into->size, into->size, LR_SHARED));
        return FALSE;
      },
      reinterpret_cast<LONG_PTR>(&wanted));
  return wanted.icon;
}

// Registers the class of such frames once per process, with the program's icon; null
// background for none.
inline void RegisterFrameClass(const wchar_t* name, WNDPROC procedure, HBRUSH background) {
  WNDCLASSEXW frame{};
  frame.cbSize = sizeof frame;
  frame.lpfnWndProc = procedure;
  frame.hInstance = GetModuleHandleW(nullptr);
  frame.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  frame.hIcon = ProgramIcon(SM_CXICON);
  frame.hIconSm = ProgramIcon(SM_CXSMICON);
  frame.hbrBackground = background;
  frame.lpszClassName = name;
  RegisterClassExW(&frame);
}

}  // namespace platform::win32
