#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ai/computer_player_view.h"

namespace loa {

// Records what the computer player shows, one entry per call: "turn 108",
// "candidates 36", "candidate".
class RecordingView : public ComputerPlayerView {
 public:
  void TurnStarted(int tries) override { Add("turn ", tries); }
  void CandidatesToSearch(int count) override { Add("candidates ", count); }
  void CandidateStarted() override { calls.emplace_back("candidate"); }

  int Count(std::string_view call) const {
    int count = 0;
    for (const std::string& recorded : calls) count += recorded == call ? 1 : 0;
    return count;
  }

  std::vector<std::string> calls;

 private:
  void Add(const char* name, int value) { calls.push_back(name + std::to_string(value)); }
};

}  // namespace loa
