#pragma once

#include <windows.h>

#include "platform/geometry.h"
#include "platform/image.h"

namespace platform::win32 {

// The backing picture of a client area: a 32-bit DIB section selected into a memory
// device context, which every drawing paints into before it is shown.
class Surface {
 public:
  Surface(int width, int height, COLORREF background);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // Grows or shrinks to the size, keeping what was drawn where it still fits.
  void Resize(int width, int height);
  // Copies part of the picture onto the window, clipped to the picture.
  void ShowOn(HWND window, const Rect& rect) const;
  void Fill(const Rect& rect) const;

  HDC Dc() const { return dc_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  COLORREF Background() const { return background_; }
  Image Pixels() const;

 private:
  HBITMAP Create(int width, int height);
  void FillWithBackground(HDC dc, const Rect& rect) const;

  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ original_ = nullptr;
  const std::uint32_t* bits_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  COLORREF background_;
};

// The description of a 32-bit picture stored from its top row down, as the program's
// pictures and the backing pictures are.
BITMAPINFO TopDownDibInfo(int width, int height);

HBITMAP CreateTopDownDib(int width, int height, void** bits);
// A DIB section that holds the picture; null when none can be made.
HBITMAP DibOfImage(const Image& image);
// The pixels of a bitmap of the size.
Image ImageOfBitmap(HBITMAP bitmap, int width, int height);

// The colour of a pixel of a 32-bit DIB, whose bytes run blue, green, red.
inline Colour ColourOfDibPixel(std::uint32_t pixel) {
  return Rgb(static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
             static_cast<int>(pixel & 0xFF));
}
inline std::uint32_t DibPixelOf(Colour colour) {
  return static_cast<std::uint32_t>(RedOf(colour)) << 16 |
         static_cast<std::uint32_t>(GreenOf(colour)) << 8 |
         static_cast<std::uint32_t>(BlueOf(colour));
}

// Pixels of a 32-bit top-down DIB in plain memory.
Image ImageOfDib(const std::uint32_t* bits, int width, int height);

inline RECT ToRECT(const Rect& rect) {
  return RECT{rect.left, rect.top, rect.right, rect.bottom};
}
inline Rect ToRect(const RECT& rect) {
  return Rect{rect.left, rect.top, rect.right, rect.bottom};
}

}  // namespace platform::win32
