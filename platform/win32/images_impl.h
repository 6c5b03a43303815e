#pragma once

#include <windows.h>

#include <map>

#include "platform/images.h"

namespace platform {

// A picture's version of twice the size is the program's resource under its id and this
// much more.
inline constexpr int kDoubleSizeResourceOffset = 1000;

// A bitmap owns its GDI objects: the picture, the version of twice the size when it has
// one, and the versions made from that for the densities that it has been drawn at.
// An icon owns its two sizes: the big one for the task switcher, the small one for the
// caption.
struct BitmapImpl {
  BitmapImpl(HBITMAP handle, HBITMAP doubleSize);
  ~BitmapImpl();
  BitmapImpl(const BitmapImpl&) = delete;
  BitmapImpl& operator=(const BitmapImpl&) = delete;

  // The picture whose pixels are the device pixels of a window at the density: made
  // once for each, from the version of twice the size when there is one.
  HBITMAP ForDpi(int dpi) const;

  HBITMAP handle;
  HBITMAP doubleSize;
  int width = 0;
  int height = 0;

 private:
  mutable std::map<int, HBITMAP> scaled_;
};

struct IconImpl {
  IconImpl(HICON bigIcon, HICON smallIcon);
  ~IconImpl();
  IconImpl(const IconImpl&) = delete;
  IconImpl& operator=(const IconImpl&) = delete;

  HICON bigIcon;
  HICON smallIcon;
  int width = 0;
  int height = 0;
};

}  // namespace platform
