#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "platform/chart_window.h"

namespace platform {

namespace qt {

// The window itself: it draws the chart over its whole area, follows the pointer over
// it, reports a press on a value and tells when the user closes it.
class ChartFrame final : public QWidget {
 public:
  explicit ChartFrame(ChartWindow& owner) : owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::optional<int> IndexAt(QPoint at) const;
  void Hover(std::optional<int> index);

  ChartWindow& owner_;
};

}  // namespace qt

struct ChartWindow::Impl {
  std::unique_ptr<qt::ChartFrame> frame;
  ChartContents contents;
};

}  // namespace platform
