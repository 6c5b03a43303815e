#include "platform/images.h"

#include "platform/win32/images_impl.h"
#include "platform/win32/resample.h"
#include "platform/win32/scale.h"
#include "platform/win32/surface.h"

namespace platform {

namespace {

PictureSize SizeOfBitmap(HBITMAP bitmap) {
  BITMAP info{};
  GetObjectW(bitmap, sizeof info, &info);
  return PictureSize{info.bmWidth, info.bmHeight < 0 ? -info.bmHeight : info.bmHeight};
}

// A resource picture as a DIB section, which keeps its colours exact whatever the
// screen's depth; null when the program has none under the id.
HBITMAP LoadPicture(int resourceId) {
  return static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceId),
                                         IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

}  // namespace

BitmapImpl::BitmapImpl(HBITMAP bitmap, HBITMAP twice) : handle(bitmap), doubleSize(twice) {
  const PictureSize size = SizeOfBitmap(handle);
  width = size.width;
  height = size.height;
}

BitmapImpl::~BitmapImpl() {
  DeleteObject(handle);
  if (doubleSize != nullptr) DeleteObject(doubleSize);
  for (const auto& [dpi, made] : scaled_) DeleteObject(made);
}

HBITMAP BitmapImpl::ForDpi(int dpi) const {
  if (dpi <= win32::kStandardDpi) return handle;
  if (doubleSize != nullptr && dpi == 2 * win32::kStandardDpi) return doubleSize;
  if (const auto found = scaled_.find(dpi); found != scaled_.end()) return found->second;
  const win32::Scale scale{dpi};
  HBITMAP source = doubleSize != nullptr ? doubleSize : handle;
  const PictureSize from = SizeOfBitmap(source);
  const Image picture = win32::Resampled(win32::ImageOfBitmap(source, from.width, from.height),
                                         scale.ToDevice(width), scale.ToDevice(height));
  HBITMAP made = win32::DibOfImage(picture);
  if (made == nullptr) return handle;
  scaled_.emplace(dpi, made);
  return made;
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
  HBITMAP bitmap = win32::DibOfImage(image);
  if (bitmap == nullptr) return Bitmap();
  return Bitmap(std::make_shared<const Impl>(bitmap, nullptr));
}

Bitmap Bitmap::FromImages(const Image& image, const Image& doubleSize) {
  HBITMAP bitmap = win32::DibOfImage(image);
  if (bitmap == nullptr) return Bitmap();
  return Bitmap(std::make_shared<const Impl>(bitmap, win32::DibOfImage(doubleSize)));
}

Bitmap Bitmap::Scaled(int width, int height) const {
  if (!IsLoaded() || width <= 0 || height <= 0) return Bitmap();
  HBITMAP source = impl()->doubleSize != nullptr ? impl()->doubleSize : impl()->handle;
  const PictureSize from = SizeOfBitmap(source);
  const Image picture = win32::ImageOfBitmap(source, from.width, from.height);
  return FromImages(win32::Resampled(picture, width, height),
                    win32::Resampled(picture, 2 * width, 2 * height));
}

PictureSize SizeOf(const BitmapImpl& impl) {
  return PictureSize{impl.width, impl.height};
}

PictureSize SizeOf(const IconImpl& impl) {
  return PictureSize{impl.width, impl.height};
}

// The program's pictures are resources of its executable, under their ids, each with
// its version of twice the size when it has one.
Bitmap LoadBitmapFromProgram(int resourceId) {
  HBITMAP bitmap = LoadPicture(resourceId);
  if (bitmap == nullptr) return Bitmap();
  return Bitmap(std::make_shared<const Bitmap::Impl>(
      bitmap, LoadPicture(resourceId + kDoubleSizeResourceOffset)));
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
