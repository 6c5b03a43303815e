#pragma once

namespace platform {

// A progress bar spanning 0 to a maximum; it shows every change at once, also while
// the program is busy. A new bar spans 0 to 100 at position 0.
class ProgressBar {
 public:
  virtual ~ProgressBar() = default;
  virtual void SetPosition(int position) = 0;
  virtual void SetStep(int step) = 0;
  virtual void SetRange(int maximum) = 0;
  // Advances by the step; past the maximum the bar starts over from 0.
  virtual void Step() = 0;

  virtual int Position() const = 0;
  virtual int Maximum() const = 0;
};

}  // namespace platform
