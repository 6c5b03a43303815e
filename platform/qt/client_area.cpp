#include "platform/qt/client_area.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform::qt {

ClientArea::ClientArea(QSize initialSize) : initialSize_(initialSize) {
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves without a button reach the window through the area, as presses do.
  setMouseTracking(true);
}

// The image has the device pixels of the screen that shows the area.
QImage& ClientArea::Surface() {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = size() * ratio;
  if (surface_.size() == pixels && surface_.devicePixelRatio() == ratio) return surface_;
  QImage grown(pixels, QImage::Format_RGB32);
  grown.setDevicePixelRatio(ratio);
  grown.fill(Background());
  if (!surface_.isNull()) QPainter(&grown).drawImage(0, 0, surface_);
  surface_ = grown;
  return surface_;
}

QColor ClientArea::Background() const {
  return palette().color(QPalette::Window);
}

void ClientArea::Show(const QRect& rect) {
  // A paint event in progress shows the whole image when the handler returns, and Qt
  // refuses a repaint from within one.
  if (insidePaintEvent_) return;
  repaint(rect.intersected(this->rect()));
}

void ClientArea::Invalidate(const QRect& rect, bool erase) {
  invalid_ = invalid_.united(rect);
  erase_ = erase_ || erase;
}

void ClientArea::Validate() {
  invalid_ = QRect();
  erase_ = false;
}

void ClientArea::paintEvent(QPaintEvent* event) {
  if (HasInvalid() && onPaint) {
    insidePaintEvent_ = true;
    onPaint();
    insidePaintEvent_ = false;
  }
  const QImage& surface = Surface();
  const qreal ratio = surface.devicePixelRatio();
  const QRectF shown(event->rect());
  const QRectF pixels(shown.x() * ratio, shown.y() * ratio, shown.width() * ratio,
                      shown.height() * ratio);
  QPainter painter(this);
  painter.drawImage(shown, surface, pixels);
}

}  // namespace platform::qt
