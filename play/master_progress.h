#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "ai/computer_player_view.h"
#include "ai/master/search.h"
#include "engine/position.h"

namespace loa {

// The progress of a Master search, for the window: each depth completed with its value
// and line, and the progress bar. A timed search moves it with the clock, a step
// every fiftieth of the move time, from a thread of its own; one without a time moves it
// a step per completed depth. When the search returns, the bar is full.
class MasterProgress : public master::SearchObserver {
 public:
  // The search is of the mover's move in the position.
  MasterProgress(ComputerPlayerView& view, std::chrono::milliseconds time, const Position& position,
                 Colour mover);
  ~MasterProgress() override;
  MasterProgress(const MasterProgress&) = delete;
  MasterProgress& operator=(const MasterProgress&) = delete;

  void DepthCompleted(const master::SearchInfo&) override;

 private:
  void Step();

  ComputerPlayerView& view_;
  Position position_;
  Colour mover_;
  std::thread ticker_;
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  int steps_ = 0;  // by the ticker while it runs, by the search's thread otherwise
};

}  // namespace loa
