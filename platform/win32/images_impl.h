#pragma once

#include <windows.h>

#include "platform/images.h"

namespace platform {

// A bitmap owns its GDI object, and an icon its two sizes: the big one for the
// task switcher, the small one for the caption.
struct BitmapImpl {
  explicit BitmapImpl(HBITMAP handle);
  ~BitmapImpl();
  BitmapImpl(const BitmapImpl&) = delete;
  BitmapImpl& operator=(const BitmapImpl&) = delete;

  HBITMAP handle;
  int width = 0;
  int height = 0;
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
