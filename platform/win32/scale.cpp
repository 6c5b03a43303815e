#include "platform/win32/scale.h"

#include "platform/replaceable.h"

namespace platform::win32 {

namespace {

// GetDpiForWindow came with Windows 10 (1607): found at run time, so that the program
// still starts on Windows 7 and 8.
int SystemDpiOf(HWND window) {
  using WindowDpi = UINT(WINAPI*)(HWND);
  static const auto windowDpi = reinterpret_cast<WindowDpi>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (windowDpi != nullptr && window != nullptr) {
    const UINT dpi = windowDpi(window);
    if (dpi != 0) return static_cast<int>(dpi);
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kStandardDpi;
}

using DpiReaders = Replaceable<DpiReader, &SystemDpiOf>;

}  // namespace

int DpiOf(HWND window) {
  return DpiReaders::Current()(window);
}

DpiReader ReplaceDpiReader(DpiReader reader) {
  return DpiReaders::Replace(std::move(reader));
}

int Scale::ToLogical(int device) const {
  const long long scaled = static_cast<long long>(device) * kStandardDpi;
  const long long floor = scaled >= 0 ? scaled / dpi : -((-scaled + dpi - 1) / dpi);
  return static_cast<int>(floor);
}

}  // namespace platform::win32
