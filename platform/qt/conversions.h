#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <string>

#include "platform/geometry.h"
#include "platform/image.h"

namespace platform::qt {

inline QRect ToQRect(const Rect& rect) {
  return QRect(QPoint(rect.left, rect.top), QSize(rect.Width(), rect.Height()));
}

inline Rect ToRect(const QRect& rect) {
  return Rect{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

inline QColor ToQColor(Colour colour) {
  return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

inline Colour ToColour(QRgb rgb) {
  return Rgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

inline QString ToQString(const std::string& text) {
  return QString::fromStdString(text);
}

Image ToImage(const QImage& image);
QImage ToQImage(const Image& image);

}  // namespace platform::qt
