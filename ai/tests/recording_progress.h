#pragma once

#include <string>
#include <thread>
#include <vector>

#include "ai/search_progress.h"

namespace loa::testing {

// Records a search's progress calls, "range N" and "step", and whether each came from
// the thread that made the progress.
class RecordingProgress : public SearchProgress {
 public:
  void CandidatesToSearch(int count) override { Add("range " + std::to_string(count)); }
  void CandidateStarted() override { Add("step"); }

  int Steps() const {
    int steps = 0;
    for (const std::string& call : calls) steps += call == "step" ? 1 : 0;
    return steps;
  }

  std::vector<std::string> calls;
  bool otherThread = false;

 private:
  void Add(std::string call) {
    otherThread = otherThread || std::this_thread::get_id() != owner_;
    calls.push_back(std::move(call));
  }

  std::thread::id owner_ = std::this_thread::get_id();
};

}  // namespace loa::testing
