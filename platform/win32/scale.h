#pragma once

#include <windows.h>

#include <functional>

#include "platform/geometry.h"

namespace platform::win32 {

// The screen density that Windows gives a window, in dots per inch: 96 is the scale of
// 100 %. Each window's own on Windows 10 and later, where a window may move to a monitor
// of another scale; the system's before.
int DpiOf(HWND window);

// Tests may put their own density in place of the system's, so that the scaled drawing
// can be tried on a screen of any scale; the reader it replaces is returned, and an
// empty one puts the system's back.
using DpiReader = std::function<int(HWND window)>;
DpiReader ReplaceDpiReader(DpiReader reader);

inline constexpr int kStandardDpi = 96;

// The mapping between the logical pixels in which the program draws and is clicked and
// the device pixels of a window at a density. Edges are rounded, so that rectangles
// that meet in logical pixels meet in device pixels; a device pixel belongs to the
// logical pixel that covers it.
struct Scale {
  int dpi = kStandardDpi;

  bool Enlarges() const { return dpi > kStandardDpi; }
  int ToDevice(int logical) const { return MulDiv(logical, dpi, kStandardDpi); }
  int ToLogical(int device) const;
  Point ToDevice(Point point) const { return Point{ToDevice(point.x), ToDevice(point.y)}; }
  Point ToLogical(Point point) const { return Point{ToLogical(point.x), ToLogical(point.y)}; }
  Rect ToDevice(const Rect& rect) const {
    return Rect{ToDevice(rect.left), ToDevice(rect.top), ToDevice(rect.right),
                ToDevice(rect.bottom)};
  }
  Rect ToLogical(const Rect& rect) const {
    return Rect{ToLogical(rect.left), ToLogical(rect.top), ToLogical(rect.right),
                ToLogical(rect.bottom)};
  }
};

}  // namespace platform::win32
