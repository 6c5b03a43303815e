// A long run of random events against the real window: clicks anywhere in the client
// area, menu commands and resizes, with the position checked after every event. The
// seed is fixed, so a failure repeats. LOA_SOAK_EVENTS sets the number of events (a few
// thousand by default) and LOA_SOAK_SEED the seed, for longer runs by hand:
//   LOA_SOAK_EVENTS=100000 ui_tests --gtest_filter='WindowSoak*'

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/test_driver.h"
#include "play/installed_puzzles.h"
#include "testing/position_check.h"
#include "testing/temporary_folder.h"
#include "ui/commands.h"
#include "ui/puzzle_window.h"
#include "ui/tests/game_window_fixture.h"

namespace loa::testing {
namespace {

namespace fs = std::filesystem;

// The one place where the soak looks behind the window: the position it shows.
const Position& CurrentPosition() {
  return game().CurrentPosition();
}

long FromEnvironment(const char* name, long otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::strtol(value, nullptr, 10) : otherwise;
}

// Every command of the menu bar, but the levels above 2 and the Master levels, whose
// searches would make the run long. Exit stays in: its question is answered with No.
std::vector<int> SoakCommands(const std::vector<platform::testing::MenuNode>& nodes) {
  std::vector<int> commands;
  for (const platform::testing::MenuNode& node : nodes) {
    const std::vector<int> below = SoakCommands(node.children);
    commands.insert(commands.end(), below.begin(), below.end());
    const bool slow =
        node.commandId == commands::Level(3) || node.commandId == commands::Level(4) ||
        node.commandId == commands::Level(5) || node.commandId == commands::Level(6) ||
        node.commandId == commands::MasterLevel(0) || node.commandId == commands::MasterLevel(1);
    if (node.commandId != 0 && !slow) commands.push_back(node.commandId);
  }
  return commands;
}

class WindowSoakTest : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    // Every reading is a second later than the last, so that each slide ends at once.
    previousClock_ = platform::SetClock([this] { return now_ += 1000; });
    folder_ = MakeTemporaryFolder("loa-soak-");
    commands_ = SoakCommands(platform::testing::MenuBar(*window));
    Choose(commands::Level(1));
    const platform::Rect frame = window->ScreenRect();
    initialWidth_ = frame.right - frame.left;
    initialHeight_ = frame.bottom - frame.top;
  }

  void TearDown() override {
    platform::SetClock(previousClock_);
    fs::remove_all(folder_);
    GameWindowTest::TearDown();
  }

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // Returns what the event was, for the report of a failure.
  std::string RunOneEvent() {
    const int kind = Uniform(0, 99);
    if (kind < 60) return ClickSomewhere();
    if (kind < 88) return ChooseSomeCommand();
    return ResizeSomehow();
  }

  std::string ClickSomewhere() {
    const platform::Rect client = platform::testing::ClientAreaRect(*window);
    const int x = Uniform(0, std::max(0, client.right - client.left - 1));
    const int y = Uniform(0, std::max(0, client.bottom - client.top - 1));
    ClickAt(x, y);
    return "click at " + std::to_string(x) + ", " + std::to_string(y);
  }

  std::string ChooseSomeCommand() {
    const int command = commands_[Uniform(0, static_cast<int>(commands_.size()) - 1)];
    if (command == commands::kLoadGame || command == commands::kSaveGame)
      files.answers.push_back(SomeFile());
    // White or black to move in a position set up, or Cancel.
    if (command == commands::kSetUpPosition) {
      const int side = Uniform(-1, 1);
      choices.answers.push_back(side < 0 ? std::nullopt : std::optional<int>(side));
    }
    if (command == commands::kPuzzles && InstalledPuzzleText()) CloseThePuzzlesOnceShown();
    Choose(command);
    return "command " + std::to_string(command);
  }

  // The puzzle window runs modally in front of the game: it is closed as soon as it
  // shows, so that the events go on to the game.
  void CloseThePuzzlesOnceShown() {
    platform::testing::RunSoon([this] {
      PuzzleWindow* puzzles = window->Puzzles();
      if (puzzles == nullptr || !platform::testing::IsShown(*puzzles)) {
        CloseThePuzzlesOnceShown();
        return;
      }
      platform::testing::PressCloseBox(*puzzles);
    });
  }

  // Cancelled, a game saved before, a file that is not there, the folder itself, or a
  // file of random board rows, which can hold any number of pieces up to 16 a colour.
  std::optional<std::string> SomeFile() {
    switch (Uniform(0, 5)) {
      case 0:
        return std::nullopt;
      case 1:
        return (folder_ / "a.loa").string();
      case 2:
        return (folder_ / "b.loa").string();
      case 3:
        return (folder_ / "missing" / "c.loa").string();
      case 4:
        return folder_.string();
      default:
        return RandomRowsFile();
    }
  }

  std::string RandomRowsFile() {
    const fs::path path = folder_ / "random.loa";
    std::ofstream out(path, std::ios::binary);
    const int rows = Uniform(0, 24);
    const char cells[] = "0000000012";
    for (int row = 0; row < rows; ++row) {
      for (int cell = 0; cell < 8; ++cell) out << cells[Uniform(0, 9)];
      out << (Uniform(0, 3) == 0 ? " " : "\n");
    }
    return path.string();
  }

  std::string ResizeSomehow() {
    const bool back = Uniform(0, 3) == 0;
    const int width = back ? initialWidth_ : Uniform(40, 700);
    const int height = back ? initialHeight_ : Uniform(40, 700);
    platform::testing::Resize(*window, width, height);
    return "resize to " + std::to_string(width) + " x " + std::to_string(height);
  }

  std::mt19937 random_{static_cast<std::mt19937::result_type>(FromEnvironment("LOA_SOAK_SEED", 9))};
  platform::Clock previousClock_;
  long now_ = 0;
  fs::path folder_;
  std::vector<int> commands_;
  int initialWidth_ = 0;
  int initialHeight_ = 0;
};

TEST_F(WindowSoakTest, RandomClicksCommandsAndResizesKeepThePositionWhole) {
  const long events = FromEnvironment("LOA_SOAK_EVENTS", 3000);
  for (long event = 1; event <= events; ++event) {
    const std::string what = RunOneEvent();
    const std::string problem = position_check::StructuralProblem(CurrentPosition());
    ASSERT_EQ(problem, "") << "after event " << event << ", " << what;
    ASSERT_TRUE(platform::testing::IsShown(*window)) << "after event " << event << ", " << what;
    messages.requests.clear();
  }
}

}  // namespace
}  // namespace loa::testing
