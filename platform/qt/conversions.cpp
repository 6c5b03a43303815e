#include "platform/qt/conversions.h"

namespace platform::qt {

Image ToImage(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  Image result{image.width(), image.height(), {}};
  result.pixels.reserve(static_cast<std::size_t>(image.width()) * image.height());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) result.pixels.push_back(ToColour(image.pixel(x, y)));
  }
  return result;
}

QImage ToQImage(const Image& source) {
  QImage image(source.width, source.height, QImage::Format_RGB32);
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      const Colour colour = source.At(x, y);
      image.setPixel(x, y, qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour)));
    }
  }
  return image;
}

}  // namespace platform::qt
