#include <QCloseEvent>
#include <QCoreApplication>
#include <QTest>

#include "platform/chart_window.h"
#include "platform/qt/chart_window_impl.h"
#include "platform/qt/conversions.h"
#include "platform/qt/table_window_impl.h"

namespace platform::testing {

ChartSeen ReadChart(ChartWindow& window) {
  qt::ChartFrame& frame = *window.impl().frame;
  ChartSeen seen;
  seen.shown = frame.isVisible();
  seen.title = frame.windowTitle().toStdString();
  seen.pixels = qt::ToImage(frame.grab().toImage());
  seen.hasIcon = !frame.windowIcon().isNull();
  return seen;
}

void ClickChartColumn(ChartWindow& window, int index) {
  ChartWindow::Impl& parts = window.impl();
  const Point centre = ChartColumnCentre(parts.frame->width(), parts.frame->height(),
                                         static_cast<int>(parts.points.size()), index);
  QTest::mouseClick(parts.frame->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(centre.x, centre.y));
  QCoreApplication::processEvents();
}

void CloseChartWindow(ChartWindow& window) {
  QCloseEvent close;
  QCoreApplication::sendEvent(window.impl().frame->windowHandle(), &close);
  QCoreApplication::processEvents();
}

Image ShownTable(TableWindow& window) {
  return qt::ToImage(window.impl().frame->grab().toImage());
}

}  // namespace platform::testing
