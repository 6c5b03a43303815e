#pragma once

#include <cstdint>

namespace platform {

struct Point {
  int x = 0;
  int y = 0;
};

// A rectangle whose right and bottom edges lie just outside it, as the drawing calls
// take it: the pixels from left to right - 1 across and from top to bottom - 1 down.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  bool Contains(Point point) const {
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
  }
};

// A colour as 0x00BBGGRR: red in the lowest byte.
using Colour = std::uint32_t;

constexpr Colour Rgb(int red, int green, int blue) {
  return static_cast<Colour>(red & 0xFF) | static_cast<Colour>(green & 0xFF) << 8 |
         static_cast<Colour>(blue & 0xFF) << 16;
}
constexpr int RedOf(Colour colour) {
  return static_cast<int>(colour & 0xFF);
}
constexpr int GreenOf(Colour colour) {
  return static_cast<int>(colour >> 8 & 0xFF);
}
constexpr int BlueOf(Colour colour) {
  return static_cast<int>(colour >> 16 & 0xFF);
}

}  // namespace platform
