#include "platform/text_window.h"

#include <QScreen>
#include <QVBoxLayout>

#include "platform/placement.h"
#include "platform/qt/conversions.h"
#include "platform/qt/dialog_impl.h"
#include "platform/qt/text_window_impl.h"

namespace platform {

namespace {

constexpr int kGap = 8;  // between the dialog's frame and the window's
constexpr int kWidth = 560;
constexpr int kHeight = 480;

}  // namespace

TextWindow::TextWindow(const std::string& title, const std::string& text)
    : impl_(std::make_unique<Impl>()) {
  impl_->frame = std::make_unique<QWidget>();
  impl_->frame->setWindowTitle(QString::fromStdString(title));
  auto* layout = new QVBoxLayout(impl_->frame.get());
  layout->setContentsMargins(0, 0, 0, 0);
  impl_->view = new QPlainTextEdit(QString::fromStdString(text));
  impl_->view->setReadOnly(true);
  layout->addWidget(impl_->view);
  impl_->frame->resize(kWidth, kHeight);
}

TextWindow::~TextWindow() = default;

// As the move list: a window of the modal dialog's own, or it would take no keys.
void TextWindow::ShowBeside(const Dialog& dialog) {
  QWidget& window = *dialog.impl().window;
  QWidget& frame = *impl_->frame;
  if (frame.parentWidget() != &window) frame.setParent(&window, Qt::Window);
  frame.show();
  frame.raise();
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const Rect available = qt::ToRect(screen->availableGeometry());
  const int marginWidth = frame.frameGeometry().width() - frame.width();
  const int marginHeight = frame.frameGeometry().height() - frame.height();
  const int height = std::min(frame.height(), available.Height() - marginHeight);
  frame.resize(frame.width(), height);
  const Rect place = PlaceBeside(qt::ToRect(window.frameGeometry()), frame.width() + marginWidth,
                                 height + marginHeight, available, kGap);
  frame.move(place.left, place.top);
}

void TextWindow::Hide() {
  impl_->frame->hide();
}

bool TextWindow::IsShown() const {
  return impl_->frame->isVisible();
}

}  // namespace platform
