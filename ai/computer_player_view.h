#pragma once

#include <string_view>

namespace loa {

// What the computer player shows while it thinks: the "Thinking" progress bar and the
// announcement of a win it has found. The window implements it with its progress bar
// and a message box; the command-line tool and the tests implement it too.
class ComputerPlayerView {
 public:
  virtual ~ComputerPlayerView() = default;
  virtual void SetProgressPosition(int position) = 0;
  virtual void SetProgressStep(int step) = 0;
  virtual void SetProgressRange(int maximum) = 0;  // the minimum is always 0
  virtual void StepProgress() = 0;
  virtual void AnnounceWinner(std::string_view text) = 0;
};

}  // namespace loa
