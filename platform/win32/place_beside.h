#pragma once

#include <windows.h>

#include <algorithm>

#include "platform/placement.h"
#include "platform/win32/frame_class.h"
#include "platform/win32/surface.h"

namespace platform::win32 {

// Where a frame goes beside the dialog's window, at its own width and at most the height
// of the screen's area for windows.
inline Rect BesideWindow(HWND frame, HWND dialog) {
  RECT beside{};
  GetWindowRect(dialog, &beside);
  RECT own{};
  GetWindowRect(frame, &own);
  const Rect screen = ToRect(WorkAreaOf(dialog));
  const int height = std::min(static_cast<int>(own.bottom - own.top), screen.Height());
  return PlaceBeside(ToRect(beside), own.right - own.left, height, screen, kGapBeside);
}

}  // namespace platform::win32
