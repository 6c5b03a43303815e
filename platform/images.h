#pragma once

#include <functional>
#include <memory>

#include "platform/image.h"

namespace platform {

// A picture for unscaled copies and pattern fills. An empty one is what a failed load
// gives.
class Bitmap {
 public:
  struct Impl;

  Bitmap();
  explicit Bitmap(std::shared_ptr<const Impl> impl);
  ~Bitmap();
  Bitmap(const Bitmap&);
  Bitmap& operator=(const Bitmap&);

  static Bitmap FromImage(const Image& image);
  // With a version of twice the size each way, which screens of twice the density show
  // in place of the picture scaled up.
  static Bitmap FromImages(const Image& image, const Image& doubleSize);

  bool IsLoaded() const;
  int Width() const;
  int Height() const;
  const Impl* impl() const { return impl_.get(); }

 private:
  std::shared_ptr<const Impl> impl_;
};

// The window's icon.
class Icon {
 public:
  struct Impl;

  Icon();
  explicit Icon(std::shared_ptr<const Impl> impl);
  ~Icon();
  Icon(const Icon&);
  Icon& operator=(const Icon&);

  bool IsLoaded() const;
  int Width() const;
  int Height() const;
  const Impl* impl() const { return impl_.get(); }

 private:
  std::shared_ptr<const Impl> impl_;
};

// Bitmaps are loaded by resource id through one replaceable loader, so that tests can
// make a picture go missing; the function returns the loader it replaces.
using BitmapLoader = std::function<Bitmap(int resourceId)>;
BitmapLoader SetBitmapLoader(BitmapLoader loader);

Bitmap LoadBitmapResource(int resourceId);

// The loader in place at start: the pictures compiled into the program.
Bitmap LoadBitmapFromProgram(int resourceId);

Icon LoadIconResource(int resourceId);

}  // namespace platform
