#include "platform/qt/dialog_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindowStateChangeEvent>
#include <optional>

#include "platform/placement.h"
#include "platform/qt/conversions.h"
#include "platform/qt/dialog_keys.h"

namespace platform::qt {

DialogWindow::DialogWindow() {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setMouseTracking(true);
}

// The program is asked first, before Tab moves the keyboard between widgets and before
// Enter and Escape ask to end the dialog.
bool DialogWindow::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress && onKey) {
    const std::optional<DialogKey> key = DialogKeyOf(*static_cast<QKeyEvent*>(event));
    if (key && onKey(*key)) return true;
  }
  return QDialog::event(event);
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      if (onCloseRequest) onCloseRequest(Accepted);
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

// A close event finds the window still shown when the request did not end it, and is
// then ignored, so the window stays.
void DialogWindow::reject() {
  if (onCloseRequest) onCloseRequest(Rejected);
}

// A double click reaches here as a second press, through QWidget's own handling of it.
void DialogWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onLeftButtonDown) {
    onLeftButtonDown(event->position().toPoint());
  }
  QDialog::mousePressEvent(event);
}

void DialogWindow::mouseMoveEvent(QMouseEvent* event) {
  if (onPointerMove) {
    onPointerMove(event->position().toPoint(), (event->buttons() & Qt::LeftButton) != 0);
  }
  QDialog::mouseMoveEvent(event);
}

void DialogWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onLeftButtonUp) {
    onLeftButtonUp(event->position().toPoint());
  }
  QDialog::mouseReleaseEvent(event);
}

// The window opens centred on its screen, where the window system puts it; a screen too
// small for it, as at a large scale factor, would leave its title bar above the top, out
// of reach, so it is moved down to keep the title bar on the screen.
void DialogWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (placed_ || screen() == nullptr) return;
  placed_ = true;
  const Rect frame = ToRect(frameGeometry());
  const Rect kept = KeptOnScreen(frame, ToRect(screen()->availableGeometry()));
  if (kept.left != frame.left || kept.top != frame.top) move(kept.left, kept.top);
}

void DialogWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (onSize) onSize();
}

// Minimising and restoring change no size here, yet they are changes of size to the
// program, which repaints its board for them.
void DialogWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  const bool wasMinimised = (change->oldState() & Qt::WindowMinimized) != 0;
  if (wasMinimised != isMinimized() && onSize) onSize();
}

}  // namespace platform::qt
