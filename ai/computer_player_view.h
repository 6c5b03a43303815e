#pragma once

#include <vector>

#include "ai/search_progress.h"
#include "engine/move.h"

namespace loa {

// A depth that a search has completed: its value for the mover, in hundredths of a
// logit, or the plies to a win (positive) or a loss (negative) that it sees; and its
// best line, the move first.
struct DepthReport {
  int depth = 0;
  int value = 0;
  int pliesToEnd = 0;  // 0 when it sees no end
  std::vector<Move> line;
};

// What the computer player shows while it thinks: the start of its turn and the
// progress of its search. The window implements it with its progress bar.
class ComputerPlayerView : public SearchProgress {
 public:
  // The computer's turn begins: it is about to make its tries, nine directions for each
  // piece of its own.
  virtual void TurnStarted(int tries) = 0;
  // The searches that deepen step by step, as the Master's, report each depth.
  virtual void DepthCompleted(const DepthReport&) {}
};

// For turns that nobody watches.
class SilentComputerPlayerView : public ComputerPlayerView {
 public:
  void TurnStarted(int) override {}
  void CandidatesToSearch(int) override {}
  void CandidateStarted() override {}
};

}  // namespace loa
