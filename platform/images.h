#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/image.h"

namespace platform {

// The backends' pictures, each defined by the backend with its size.
struct BitmapImpl;
struct IconImpl;

struct PictureSize {
  int width = 0;
  int height = 0;
};
PictureSize SizeOf(const BitmapImpl& impl);
PictureSize SizeOf(const IconImpl& impl);

// A picture of the backend's as the program holds it: shared by its copies, and empty
// when it could not be loaded.
template <typename PictureImpl>
class Picture {
 public:
  using Impl = PictureImpl;

  Picture() = default;
  explicit Picture(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}

  bool IsLoaded() const { return Width() > 0; }
  int Width() const { return impl_ ? SizeOf(*impl_).width : 0; }
  int Height() const { return impl_ ? SizeOf(*impl_).height : 0; }
  const Impl* impl() const { return impl_.get(); }

 private:
  std::shared_ptr<const Impl> impl_;
};

// A picture for unscaled copies and pattern fills.
class Bitmap : public Picture<BitmapImpl> {
 public:
  using Picture::Picture;

  static Bitmap FromImage(const Image& image);
  // With a version of twice the size each way, which screens of twice the density show
  // in place of the picture scaled up.
  static Bitmap FromImages(const Image& image, const Image& doubleSize);

  // The picture at another size, made from its largest version, each pixel the average
  // of what it covers, with its own version of twice the size; empty for an empty one.
  Bitmap Scaled(int width, int height) const;
};

// The window's icon.
using Icon = Picture<IconImpl>;

// Bitmaps are loaded by resource id through one replaceable loader, so that tests can
// make a picture go missing; the function returns the loader it replaces.
using BitmapLoader = std::function<Bitmap(int resourceId)>;
BitmapLoader SetBitmapLoader(BitmapLoader loader);

Bitmap LoadBitmapResource(int resourceId);

// The loader in place at start: the pictures compiled into the program.
Bitmap LoadBitmapFromProgram(int resourceId);

Icon LoadIconResource(int resourceId);

}  // namespace platform
