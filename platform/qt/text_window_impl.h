#pragma once

#include <QPlainTextEdit>
#include <memory>

#include "platform/text_window.h"

namespace platform {

// A top-level widget whose whole area is a read-only text view.
struct TextWindow::Impl {
  std::unique_ptr<QWidget> frame;
  QPlainTextEdit* view = nullptr;  // owned by the frame
};

}  // namespace platform
