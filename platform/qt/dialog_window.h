#pragma once

#include <QDialog>
#include <functional>

namespace platform::qt {

// The top-level dialog: Enter ends it as accepted, Escape and the close box as
// rejected, and every change of its size or of its minimised state is reported.
class DialogWindow final : public QDialog {
 public:
  DialogWindow();

  std::function<void()> onSize;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
};

}  // namespace platform::qt
