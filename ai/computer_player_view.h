#pragma once

#include "ai/search_progress.h"

namespace loa {

// What the computer player shows while it thinks: the start of its turn and the
// progress of its search. The window implements it with its progress bar.
class ComputerPlayerView : public SearchProgress {
 public:
  // The computer's turn begins: it is about to make its tries, nine directions for each
  // piece of its own.
  virtual void TurnStarted(int tries) = 0;
};

// For turns that nobody watches.
class SilentComputerPlayerView : public ComputerPlayerView {
 public:
  void TurnStarted(int) override {}
  void CandidatesToSearch(int) override {}
  void CandidateStarted() override {}
};

}  // namespace loa
