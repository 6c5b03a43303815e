#include "platform/text_window.h"

#include <QVBoxLayout>

#include "platform/qt/conversions.h"
#include "platform/qt/dialog_impl.h"
#include "platform/qt/place_beside.h"
#include "platform/qt/text_window_impl.h"

namespace platform {

namespace {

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
  qt::ShowBeside(*impl_->frame, *dialog.impl().window);
  impl_->frame->raise();
}

void TextWindow::Hide() {
  impl_->frame->hide();
}

bool TextWindow::IsShown() const {
  return impl_->frame->isVisible();
}

}  // namespace platform
