#include "platform/win32/surface.h"

#include <algorithm>
#include <vector>

namespace platform::win32 {

BITMAPINFO TopDownDibInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

HBITMAP CreateTopDownDib(int width, int height, void** bits) {
  const BITMAPINFO info = TopDownDibInfo(width, height);
  return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

Image ImageOfDib(const std::uint32_t* bits, int width, int height) {
  GdiFlush();
  Image image{width, height, {}};
  image.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  for (std::size_t i = 0; i < count; ++i) image.pixels.push_back(ColourOfDibPixel(bits[i]));
  return image;
}

HBITMAP DibOfImage(const Image& image) {
  void* bits = nullptr;
  HBITMAP bitmap = CreateTopDownDib(image.width, image.height, &bits);
  if (bitmap == nullptr) return nullptr;
  auto* pixels = static_cast<std::uint32_t*>(bits);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) pixels[i] = DibPixelOf(image.pixels[i]);
  return bitmap;
}

Image ImageOfBitmap(HBITMAP bitmap, int width, int height) {
  BITMAPINFO info = TopDownDibInfo(width, height);
  std::vector<std::uint32_t> bits(static_cast<std::size_t>(width) *
                                  static_cast<std::size_t>(height));
  HDC screen = GetDC(nullptr);
  GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), bits.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  return ImageOfDib(bits.data(), width, height);
}

Surface::Surface(int width, int height, COLORREF background)
    : dc_(CreateCompatibleDC(nullptr)), background_(background) {
  bitmap_ = Create(width, height);
  original_ = SelectObject(dc_, bitmap_);
  width_ = width;
  height_ = height;
  Fill(Rect{0, 0, width, height});
}

Surface::~Surface() {
  SelectObject(dc_, original_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

HBITMAP Surface::Create(int width, int height) {
  void* bits = nullptr;
  HBITMAP bitmap = CreateTopDownDib(std::max(width, 1), std::max(height, 1), &bits);
  bits_ = static_cast<const std::uint32_t*>(bits);
  return bitmap;
}

void Surface::Resize(int width, int height) {
  if (width == width_ && height == height_) return;
  HDC grownDc = CreateCompatibleDC(nullptr);
  HBITMAP grown = Create(width, height);
  HGDIOBJ original = SelectObject(grownDc, grown);
  FillWithBackground(grownDc, Rect{0, 0, width, height});
  BitBlt(grownDc, 0, 0, std::min(width, width_), std::min(height, height_), dc_, 0, 0, SRCCOPY);
  SelectObject(dc_, original_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
  dc_ = grownDc;
  bitmap_ = grown;
  original_ = original;
  width_ = width;
  height_ = height;
}

void Surface::ShowOn(HWND window, const Rect& rect) const {
  const int left = std::max(rect.left, 0);
  const int top = std::max(rect.top, 0);
  const int right = std::min(rect.right, width_);
  const int bottom = std::min(rect.bottom, height_);
  if (right <= left || bottom <= top) return;
  HDC screen = GetDC(window);
  BitBlt(screen, left, top, right - left, bottom - top, dc_, left, top, SRCCOPY);
  ReleaseDC(window, screen);
}

void Surface::Fill(const Rect& rect) const {
  FillWithBackground(dc_, rect);
}

void Surface::FillWithBackground(HDC dc, const Rect& rect) const {
  const RECT area = ToRECT(rect);
  HBRUSH brush = CreateSolidBrush(background_);
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

Image Surface::Pixels() const {
  return ImageOfDib(bits_, width_, height_);
}

}  // namespace platform::win32
