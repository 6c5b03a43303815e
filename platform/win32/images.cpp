#include "platform/images.h"

#include <cstdint>

#include "platform/win32/images_impl.h"
#include "platform/win32/surface.h"

namespace platform {

BitmapImpl::BitmapImpl(HBITMAP bitmap) : handle(bitmap) {
  BITMAP info{};
  GetObjectW(handle, sizeof info, &info);
  width = info.bmWidth;
  height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
}

BitmapImpl::~BitmapImpl() {
  DeleteObject(handle);
}

IconImpl::IconImpl(HICON big, HICON small_) : bigIcon(big), smallIcon(small_) {
  ICONINFO info{};
  if (!GetIconInfo(bigIcon, &info)) return;
  BITMAP mask{};
  GetObjectW(info.hbmMask, sizeof mask, &mask);
  width = mask.bmWidth;
  // A mask without a colour bitmap holds the AND and XOR masks one above the other.
  height = info.hbmColor != nullptr ? mask.bmHeight : mask.bmHeight / 2;
  DeleteObject(info.hbmMask);
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
}

IconImpl::~IconImpl() {
  DestroyIcon(bigIcon);
  if (smallIcon != nullptr) DestroyIcon(smallIcon);
}

Bitmap Bitmap::FromImage(const Image& image) {
  void* bits = nullptr;
  HBITMAP bitmap = win32::CreateTopDownDib(image.width, image.height, &bits);
  if (bitmap == nullptr) return Bitmap();
  auto* pixels = static_cast<std::uint32_t*>(bits);
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    pixels[i] = win32::DibPixelOf(image.pixels[i]);
  return Bitmap(std::make_shared<const Impl>(bitmap));
}

// The backend draws in device pixels, which Windows scales on screens of a higher
// density: the double-size version has no use.
Bitmap Bitmap::FromImages(const Image& image, const Image&) {
  return FromImage(image);
}

PictureSize SizeOf(const BitmapImpl& impl) {
  return PictureSize{impl.width, impl.height};
}

PictureSize SizeOf(const IconImpl& impl) {
  return PictureSize{impl.width, impl.height};
}

// The program's pictures are resources of its executable, under their ids. A DIB
// section keeps their colours exact whatever the screen's depth.
Bitmap LoadBitmapFromProgram(int resourceId) {
  HANDLE bitmap = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceId), IMAGE_BITMAP,
                             0, 0, LR_CREATEDIBSECTION);
  if (bitmap == nullptr) return Bitmap();
  return Bitmap(std::make_shared<const Bitmap::Impl>(static_cast<HBITMAP>(bitmap)));
}

Icon LoadIconResource(int resourceId) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  auto load = [&](int metric) {
    const int size = GetSystemMetrics(metric);
    return static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(resourceId), IMAGE_ICON, size, size, 0));
  };
  HICON big = load(SM_CXICON);
  if (big == nullptr) return Icon();
  return Icon(std::make_shared<const Icon::Impl>(big, load(SM_CXSMICON)));
}

}  // namespace platform
