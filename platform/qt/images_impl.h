#pragma once

#include <QImage>
#include <QPixmap>

#include "platform/images.h"

namespace platform {

// A picture, and the same picture with twice the pixels each way (device pixel ratio 2)
// for screens of twice the density, when the program has one.
struct BitmapImpl {
  QImage image;
  QImage doubleSize;

  // The version whose pixels match the device pixels of a surface of the ratio.
  const QImage& ForRatio(qreal ratio) const {
    return ratio > 1 && !doubleSize.isNull() ? doubleSize : image;
  }
};

struct IconImpl {
  QPixmap pixmap;
};

}  // namespace platform
