#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>

namespace platform::qt {

// The client area of a dialog: a widget that shows a backing image of itself. Drawing
// goes into the image and is shown at once; a repaint that the window system asks for
// shows the image again and keeps what was drawn. Invalidated parts wait for the
// dialog's paint handler, which runs at once when the area is visible, or else at its
// first paint. Mouse presses are left to the window, which reports them for the whole
// area below the menu bar.
class ClientArea final : public QWidget {
 public:
  explicit ClientArea(QSize initialSize);

  // The backing image, grown or shrunk to the widget's size in device pixels.
  QImage& Surface();
  QColor Background() const;
  // Shows part of the image on the screen now.
  void Show(const QRect& rect);

  void Invalidate(const QRect& rect, bool erase);
  bool HasInvalid() const { return !invalid_.isEmpty(); }
  QRect Invalid() const { return invalid_; }
  bool EraseRequested() const { return erase_; }
  void Validate();

  std::function<void()> onPaint;

  QSize sizeHint() const override { return initialSize_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSize initialSize_;
  QImage surface_;
  QRect invalid_;
  bool erase_ = false;
  bool insidePaintEvent_ = false;
};

}  // namespace platform::qt
