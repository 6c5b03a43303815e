#include "platform/qt/progress_bar.h"

#include <algorithm>

namespace platform::qt {

QtProgressBar::QtProgressBar(QProgressBar& bar) : bar_(bar) {
  bar_.setTextVisible(false);
  Show();
}

void QtProgressBar::SetPosition(int position) {
  position_ = std::clamp(position, 0, maximum_);
  Show();
}

void QtProgressBar::SetStep(int step) {
  step_ = step;
}

void QtProgressBar::SetRange(int maximum) {
  maximum_ = std::clamp(maximum, 0, 0xFFFF);
  position_ = std::clamp(position_, 0, maximum_);
  Show();
}

void QtProgressBar::Step() {
  position_ += step_;
  if (position_ > maximum_) position_ -= maximum_;
  position_ = std::clamp(position_, 0, maximum_);
  Show();
}

// A QProgressBar whose range is empty turns into a busy indicator; an empty range
// shows as an empty bar instead.
void QtProgressBar::Show() {
  bar_.setRange(0, std::max(maximum_, 1));
  bar_.setValue(position_);
}

}  // namespace platform::qt
