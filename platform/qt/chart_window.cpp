#include "platform/chart_window.h"

#include <QCloseEvent>
#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "platform/placement.h"
#include "platform/qt/chart_window_impl.h"
#include "platform/qt/conversions.h"
#include "platform/qt/dialog_impl.h"

namespace platform {

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 160;

}  // namespace

namespace qt {

void ChartFrame::paintEvent(QPaintEvent*) {
  const ChartPicture picture =
      ChartPictureOf(Rect{0, 0, width(), height()}, owner_.impl().contents);
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(picture.background));
  for (const ChartPicture::Bar& bar : picture.bars)
    painter.fillRect(ToQRect(bar.rect), ToQColor(bar.colour));
  for (const ChartPicture::Line& line : picture.lines) {
    painter.setPen(ToQColor(line.colour));
    painter.drawLine(line.from.x, line.from.y, line.to.x, line.to.y);
  }
  for (const ChartPicture::Bar& mark : picture.marks)
    painter.fillRect(ToQRect(mark.rect), ToQColor(mark.colour));
  QFont font = painter.font();
  font.setPixelSize(kChartTextHeight);
  font.setBold(true);
  painter.setFont(font);
  for (const ChartPicture::Text& text : picture.texts) {
    painter.setPen(ToQColor(text.colour));
    const int alignment = text.corner == ChartPicture::Text::Corner::TopLeft
                              ? Qt::AlignLeft | Qt::AlignTop
                              : Qt::AlignRight | Qt::AlignBottom;
    painter.drawText(ToQRect(text.box), alignment | Qt::TextSingleLine,
                     QString::fromStdString(text.text));
  }
}

std::optional<int> ChartFrame::IndexAt(QPoint at) const {
  return ChartIndexAt(Rect{0, 0, width(), height()}, owner_.impl().contents, Point{at.x(), at.y()});
}

void ChartFrame::Hover(std::optional<int> index) {
  std::optional<int>& hovered = owner_.impl().contents.hovered;
  if (hovered == index) return;
  hovered = index;
  update();
}

void ChartFrame::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const std::optional<int> index = IndexAt(event->position().toPoint());
  if (index && owner_.onChoose) owner_.onChoose(*index);
}

void ChartFrame::mouseMoveEvent(QMouseEvent* event) {
  Hover(IndexAt(event->position().toPoint()));
}

void ChartFrame::leaveEvent(QEvent*) {
  Hover(std::nullopt);
}

void ChartFrame::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (owner_.onClosed) owner_.onClosed();
}

}  // namespace qt

ChartWindow::ChartWindow(const std::string& title) : impl_(std::make_unique<Impl>()) {
  impl_->frame = std::make_unique<qt::ChartFrame>(*this);
  impl_->frame->setWindowTitle(QString::fromStdString(title));
  // The window opens beside the board without taking the keyboard from it.
  impl_->frame->setAttribute(Qt::WA_ShowWithoutActivating);
  impl_->frame->setMouseTracking(true);
  impl_->frame->resize(kWidth, kHeight);
}

ChartWindow::~ChartWindow() = default;

// As the move list: a window of the modal dialog's own, or it would get no clicks.
void ChartWindow::ShowBeside(const Dialog& dialog) {
  QWidget& window = *dialog.impl().window;
  qt::ChartFrame& frame = *impl_->frame;
  if (frame.parentWidget() != &window) frame.setParent(&window, Qt::Window);
  frame.show();
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const Rect available = qt::ToRect(screen->availableGeometry());
  const Rect beside = qt::ToRect(window.frameGeometry());
  const int width = frame.frameGeometry().width();
  const int height = frame.frameGeometry().height();
  const Rect place = KeptOnScreen(Rect{beside.left, beside.bottom + kGapBeside, beside.left + width,
                                       beside.bottom + kGapBeside + height},
                                  available);
  frame.move(place.left, place.top);
}

void ChartWindow::Hide() {
  impl_->frame->hide();
}

bool ChartWindow::IsShown() const {
  return impl_->frame->isVisible();
}

void ChartWindow::SetTitle(const std::string& title) {
  impl_->frame->setWindowTitle(QString::fromStdString(title));
}

void ChartWindow::SetPoints(const std::vector<ChartPoint>& points, std::optional<int> highlighted) {
  ChartContents& contents = impl_->contents;
  if (contents.hovered && *contents.hovered >= static_cast<int>(points.size()))
    contents.hovered.reset();
  contents.points = points;
  contents.highlighted = highlighted;
  impl_->frame->update();
}

void ChartWindow::SetLabels(const ChartLabels& labels) {
  impl_->contents.labels = labels;
  impl_->frame->update();
}

}  // namespace platform
