#pragma once

#include <windows.h>

#include "platform/images.h"

namespace platform {

// A bitmap owns its GDI object, and an icon its two sizes: the big one for the
// task switcher, the small one for the caption.
struct Bitmap::Impl {
  explicit Impl(HBITMAP handle);
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  HBITMAP handle;
  int width = 0;
  int height = 0;
};

struct Icon::Impl {
  Impl(HICON bigIcon, HICON smallIcon);
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  HICON bigIcon;
  HICON smallIcon;
  int width = 0;
  int height = 0;
};

}  // namespace platform
