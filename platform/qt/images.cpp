#include "platform/images.h"

#include <QString>

#include "platform/qt/conversions.h"
#include "platform/qt/images_impl.h"

namespace platform {

namespace {

// The program's pictures are compiled in under their resource ids.
QString ResourcePath(const char* kind, int resourceId) {
  return QStringLiteral(":/%1/%2").arg(QLatin1String(kind)).arg(resourceId);
}

}  // namespace

Bitmap Bitmap::FromImage(const Image& image) {
  return Bitmap(std::make_shared<const Impl>(Impl{qt::ToQImage(image), QImage()}));
}

Bitmap Bitmap::FromImages(const Image& image, const Image& doubleSize) {
  QImage twice = qt::ToQImage(doubleSize);
  twice.setDevicePixelRatio(2);
  return Bitmap(std::make_shared<const Impl>(Impl{qt::ToQImage(image), twice}));
}

Bitmap Bitmap::Scaled(int width, int height) const {
  if (!IsLoaded() || width <= 0 || height <= 0) return Bitmap();
  const QImage& source = impl()->doubleSize.isNull() ? impl()->image : impl()->doubleSize;
  const auto scaled = [&source](int w, int h) {
    QImage made = source.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_RGB32);
    made.setDevicePixelRatio(1);
    return made;
  };
  QImage twice = scaled(2 * width, 2 * height);
  twice.setDevicePixelRatio(2);
  return Bitmap(std::make_shared<const Impl>(Impl{scaled(width, height), twice}));
}

PictureSize SizeOf(const BitmapImpl& impl) {
  return PictureSize{impl.image.width(), impl.image.height()};
}

PictureSize SizeOf(const IconImpl& impl) {
  return PictureSize{impl.pixmap.width(), impl.pixmap.height()};
}

// Each picture may come with a version of twice the size under its id and "@2x".
Bitmap LoadBitmapFromProgram(int resourceId) {
  const QString path = ResourcePath("bitmap", resourceId);
  const QImage image(path);
  if (image.isNull()) return Bitmap();
  QImage twice = QImage(path + "@2x").convertToFormat(QImage::Format_RGB32);
  twice.setDevicePixelRatio(2);
  return Bitmap(std::make_shared<const Bitmap::Impl>(
      Bitmap::Impl{image.convertToFormat(QImage::Format_RGB32), twice}));
}

Icon LoadIconResource(int resourceId) {
  QPixmap pixmap(ResourcePath("icon", resourceId));
  if (pixmap.isNull()) return Icon();
  return Icon(std::make_shared<const Icon::Impl>(Icon::Impl{pixmap}));
}

}  // namespace platform
