#include "platform/qt/place_beside.h"

#include <QScreen>
#include <algorithm>

#include "platform/placement.h"
#include "platform/qt/conversions.h"

namespace platform::qt {

void ShowBeside(QWidget& frame, QWidget& window) {
  if (frame.parentWidget() != &window) frame.setParent(&window, Qt::Window);
  frame.show();
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const Rect available = ToRect(screen->availableGeometry());
  const int marginWidth = frame.frameGeometry().width() - frame.width();
  const int marginHeight = frame.frameGeometry().height() - frame.height();
  const int width = std::min(frame.width(), available.Width() - marginWidth);
  const int height = std::min(frame.height(), available.Height() - marginHeight);
  frame.resize(width, height);
  const Rect place = PlaceBeside(ToRect(window.frameGeometry()), width + marginWidth,
                                 height + marginHeight, available, kGapBeside);
  frame.move(place.left, place.top);
}

}  // namespace platform::qt
