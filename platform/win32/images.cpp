#include "platform/images.h"

#include <cstdint>

#include "platform/win32/images_impl.h"
#include "platform/win32/surface.h"

namespace platform {

Bitmap::Impl::Impl(HBITMAP bitmap) : handle(bitmap) {
  BITMAP info{};
  GetObjectW(handle, sizeof info, &info);
  width = info.bmWidth;
  height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
}

Bitmap::Impl::~Impl() {
  DeleteObject(handle);
}

Icon::Impl::Impl(HICON big, HICON small_) : bigIcon(big), smallIcon(small_) {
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

Icon::Impl::~Impl() {
  DestroyIcon(bigIcon);
  if (smallIcon != nullptr) DestroyIcon(smallIcon);
}

Bitmap::Bitmap() = default;
Bitmap::Bitmap(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
Bitmap::~Bitmap() = default;
Bitmap::Bitmap(const Bitmap&) = default;
Bitmap& Bitmap::operator=(const Bitmap&) = default;

Bitmap Bitmap::FromImage(const Image& image) {
  void* bits = nullptr;
  HBITMAP bitmap = win32::CreateTopDownDib(image.width, image.height, &bits);
  if (bitmap == nullptr) return Bitmap();
  auto* pixels = static_cast<std::uint32_t*>(bits);
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    pixels[i] = win32::DibPixelOf(image.pixels[i]);
  return Bitmap(std::make_shared<const Impl>(bitmap));
}

bool Bitmap::IsLoaded() const {
  return impl_ != nullptr;
}
int Bitmap::Width() const {
  return IsLoaded() ? impl_->width : 0;
}
int Bitmap::Height() const {
  return IsLoaded() ? impl_->height : 0;
}

Icon::Icon() = default;
Icon::Icon(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
Icon::~Icon() = default;
Icon::Icon(const Icon&) = default;
Icon& Icon::operator=(const Icon&) = default;

bool Icon::IsLoaded() const {
  return impl_ != nullptr;
}
int Icon::Width() const {
  return IsLoaded() ? impl_->width : 0;
}
int Icon::Height() const {
  return IsLoaded() ? impl_->height : 0;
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
