#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "ai/computer_player_view.h"
#include "ai/master/search.h"

namespace loa {

// The progress bar of a Master search. A timed search moves it with the clock, a step
// every fiftieth of the move time, from a thread of its own; one without a time moves it
// a step per completed depth. When the search returns, the bar is full.
class MasterProgress : public master::SearchObserver {
 public:
  MasterProgress(ComputerPlayerView& view, std::chrono::milliseconds time);
  ~MasterProgress() override;
  MasterProgress(const MasterProgress&) = delete;
  MasterProgress& operator=(const MasterProgress&) = delete;

  void DepthCompleted(const master::SearchInfo&) override;

 private:
  void Step();

  ComputerPlayerView& view_;
  std::thread ticker_;
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  int steps_ = 0;  // by the ticker while it runs, by the search's thread otherwise
};

}  // namespace loa
