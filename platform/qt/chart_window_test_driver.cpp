#include <QCloseEvent>
#include <QCoreApplication>
#include <QTest>

#include "platform/chart_seen.h"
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
  DescribeChart(seen, Rect{0, 0, frame.width(), frame.height()}, window.impl().contents);
  return seen;
}

namespace {

QPoint ColumnCentre(ChartWindow& window, int index) {
  const ChartWindow::Impl& parts = window.impl();
  const Point centre = ChartColumnCentre(Rect{0, 0, parts.frame->width(), parts.frame->height()},
                                         parts.contents, index);
  return QPoint(centre.x, centre.y);
}

}  // namespace

void ClickChartColumn(ChartWindow& window, int index) {
  QTest::mouseClick(window.impl().frame->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    ColumnCentre(window, index));
  QCoreApplication::processEvents();
}

void PointAtChartColumn(ChartWindow& window, int index) {
  QTest::mouseMove(window.impl().frame->windowHandle(), ColumnCentre(window, index));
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
