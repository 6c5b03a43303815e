#pragma once

#include <QImage>
#include <QPixmap>

#include "platform/images.h"

namespace platform {

struct Bitmap::Impl {
  QImage image;
};

struct Icon::Impl {
  QPixmap pixmap;
};

}  // namespace platform
