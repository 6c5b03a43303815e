#pragma once

#include "platform/geometry.h"

namespace platform {

// Between a dialog's frame and a window placed beside it.
inline constexpr int kGapBeside = 8;

// Where a window of the given size goes beside another window's frame: to its right,
// a gap away, where the screen's available area has room; else to its left; else against
// the screen's right edge. Its top is level with the other window's, moved down or up as
// far as it takes to lie on the screen. A window larger than the screen keeps its top
// left corner on it.
Rect PlaceBeside(const Rect& other, int width, int height, const Rect& screen, int gap);

// The frame moved, not resized, so that as much of it as fits lies on the screen, its top
// left corner (the title bar) first.
Rect KeptOnScreen(const Rect& frame, const Rect& screen);

}  // namespace platform
