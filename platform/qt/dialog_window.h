#pragma once

#include <QDialog>
#include <QPoint>
#include <functional>

#include "platform/dialog.h"

namespace platform::qt {

// The top-level dialog: Enter, Escape and the close box are reported as requests to
// end it, which only done() grants, and every change of its size or of its minimised
// state is reported. Left presses anywhere below the menu bar are reported in window
// coordinates: the client area, the label and the bar leave their presses to the window.
class DialogWindow final : public QDialog {
 public:
  DialogWindow();

  std::function<void()> onSize;
  std::function<void(QPoint)> onLeftButtonDown;
  // In window coordinates, as the presses: a move with whether the left button is held,
  // and the left button's release.
  std::function<void(QPoint, bool)> onPointerMove;
  std::function<void(QPoint)> onLeftButtonUp;
  // A key that the program may answer; true when it has.
  std::function<bool(DialogKey)> onKey;
  // Enter asks for the result accepted, Escape and the close box for rejected.
  std::function<void(DialogCode)> onCloseRequest;

  // Escape and the close box reach here, through QDialog's own handling of them.
  void reject() override;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool placed_ = false;
};

}  // namespace platform::qt
