#include <QScrollBar>

#include "platform/qt/text_window_impl.h"
#include "platform/text_window.h"

namespace platform::testing {

TextSeen ReadTextWindow(TextWindow& window) {
  const TextWindow::Impl& parts = window.impl();
  TextSeen seen;
  seen.shown = parts.frame->isVisible();
  seen.title = parts.frame->windowTitle().toStdString();
  seen.text = parts.view->toPlainText().toStdString();
  const QScrollBar& bar = *parts.view->verticalScrollBar();
  seen.scrolls = bar.isVisible() && bar.maximum() > bar.minimum();
  return seen;
}

}  // namespace platform::testing
