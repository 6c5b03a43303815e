#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ai/computer_player_view.h"

namespace loa::testing {

// Records what the computer player shows, one entry per call: "position 0", "step 1",
// "range 108", "stepit", "announce white is the winner".
class RecordingView : public ComputerPlayerView {
 public:
  void SetProgressPosition(int position) override { Add("position ", position); }
  void SetProgressStep(int step) override { Add("step ", step); }
  void SetProgressRange(int maximum) override { Add("range ", maximum); }
  void StepProgress() override { calls.emplace_back("stepit"); }
  void AnnounceWinner(std::string_view text) override {
    calls.push_back("announce " + std::string(text));
  }

  int Count(std::string_view call) const {
    int count = 0;
    for (const std::string& recorded : calls) count += recorded == call ? 1 : 0;
    return count;
  }

  std::vector<std::string> calls;

 private:
  void Add(const char* name, int value) { calls.push_back(name + std::to_string(value)); }
};

}  // namespace loa::testing
