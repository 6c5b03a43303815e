// File, "Puzzles": the puzzle window, driven through the window system and read back
// from the screen.
#include "ui/puzzle_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/images.h"
#include "platform/test_driver.h"
#include "play/installed_puzzles.h"
#include "record/game_file.h"
#include "record/notation.h"
#include "testing/puzzles.h"
#include "testing/temporary_folder.h"
#include "ui/commands.h"
#include "ui/pictures.h"
#include "ui/tests/game_window_fixture.h"

namespace loa::testing {
namespace {

using platform::testing::MenuNode;

class PuzzleWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    white = platform::testing::PixelsOf(platform::LoadBitmapFromProgram(pictures::kWhiteToken));
    black = platform::testing::PixelsOf(platform::LoadBitmapFromProgram(pictures::kBlackToken));
    window =
        std::make_unique<PuzzleWindow>(PuzzlesOf(ReadGameText(kTestPuzzles, GameFormat::Sgf).game));
    platform::testing::Open(*window);
  }

  platform::Rect SquareOf(const char* name) const {
    const loa::Square square = *notation::ReadSquare(name);
    return SquareRect(window->Geometry(), square.x, square.y);
  }

  void Click(const char* name) {
    const platform::Rect square = SquareOf(name);
    platform::testing::Click(*window, platform::Point{(square.left + square.right) / 2,
                                                      (square.top + square.bottom) / 2});
  }

  // A move as the player makes it: a click on the piece, then one on its square.
  void Move(const char* from, const char* to) {
    Click(from);
    Click(to);
  }

  void Choose(int commandId) {
    ASSERT_TRUE(platform::testing::ChooseMenuItem(*window, commandId)) << commandId;
  }

  platform::Image Shown() const { return platform::testing::ShownClientArea(*window); }

  // The line of text beneath the board, as the window keeps it.
  std::string Line(std::size_t index) const { return window->Lines().at(index); }

  int DarkPixelsOfText() const {
    const platform::Image image = Shown();
    const platform::Rect area = window->TextArea();
    int dark = 0;
    for (int y = area.top; y < std::min(area.bottom, image.height); ++y) {
      for (int x = area.left; x < std::min(area.right, image.width); ++x) {
        const platform::Colour pixel = image.At(x, y);
        dark += (pixel & 0xff) < 80 && ((pixel >> 8) & 0xff) < 80 && ((pixel >> 16) & 0xff) < 80;
      }
    }
    return dark;
  }

  // Whether the square shows the piece's texture, repeated from the client area's corner,
  // above its middle, where a mark leaves it.
  bool Shows(const platform::Image& image, const char* name, const platform::Image& token) const {
    const platform::Rect square = SquareOf(name);
    const int cx = (square.left + square.right) / 2;
    for (int y = square.top + 10; y <= square.top + 15; ++y) {
      for (int x = cx - 3; x <= cx + 3; ++x) {
        if (image.At(x, y) != token.At(x % 50, y % 50)) return false;
      }
    }
    return true;
  }

  platform::Image white;
  platform::Image black;
  std::unique_ptr<PuzzleWindow> window;
};

TEST_F(PuzzleWindowTest, ShowsThePuzzleAndItsTaskBeneathTheBoard) {
  EXPECT_EQ(platform::testing::WindowTitle(*window), "Puzzles");
  EXPECT_EQ(window->Lines(),
            (std::vector<std::string>{"Puzzle 1: win in 3 (1 of 3)", "White to play and win in 3",
                                      "", "Solved in this session: 0"}));
  EXPECT_GT(DarkPixelsOfText(), 100);
  const platform::Image image = Shown();
  EXPECT_TRUE(Shows(image, "e2", white));
  EXPECT_TRUE(Shows(image, "a4", black));
  EXPECT_FALSE(Shows(image, "a6", black));
}

// The player's move, the program's answer marked blue on the board, and the win.
TEST_F(PuzzleWindowTest, ThePlayerSolvesAPuzzleByClicks) {
  Move("e2", "f3");
  EXPECT_EQ(Line(2), "e2-f3 is right; Black answers a4-a6.");
  EXPECT_EQ(Line(1), "White to play and win in 1");
  const platform::Image answered = Shown();
  EXPECT_TRUE(Shows(answered, "f3", white));
  EXPECT_TRUE(Shows(answered, "a6", black));
  EXPECT_FALSE(Shows(answered, "a4", black));
  EXPECT_GT(CountColour(answered, SquareOf("a6"), kBlue), 0);
  const int before = DarkPixelsOfText();
  Move("c6", "e4");
  EXPECT_EQ(Line(2), "Solved: c6-e4 wins.");
  EXPECT_EQ(Line(3), "Solved in this session: 1");
  EXPECT_TRUE(Shows(Shown(), "e4", white));
  EXPECT_NE(DarkPixelsOfText(), before);
}

TEST_F(PuzzleWindowTest, AWrongMoveIsNamedWithTheReplyThatHolds) {
  Move("c6", "d5");
  EXPECT_EQ(Line(2), "c6-d5 lets Black hold: a4-c4, and White cannot win in 3.");
  EXPECT_EQ(Line(1), "");
  Move("d5", "e4");
  EXPECT_EQ(Line(2), "c6-d5 lets Black hold: a4-c4, and White cannot win in 3.");
}

TEST_F(PuzzleWindowTest, TheHintShowsThePieceAndThenTheMove) {
  Choose(puzzle_commands::kHint);
  EXPECT_EQ(Line(2), "Hint: move the piece on e2");
  EXPECT_GT(CountColour(Shown(), SquareOf("e2"), kHintOrange), 0);
  EXPECT_EQ(window->Marks().hint.size(), 1u);
  Choose(puzzle_commands::kHint);
  EXPECT_EQ(Line(2), "Hint: e2-f3");
  EXPECT_TRUE(ShowsHintRing(Shown(), window->Geometry(), 5, 7));  // e2
  EXPECT_TRUE(ShowsHintRing(Shown(), window->Geometry(), 6, 6));  // f3
}

TEST_F(PuzzleWindowTest, TheSolutionIsPlayedOnTheBoard) {
  Choose(puzzle_commands::kSolution);
  EXPECT_EQ(Line(2), "Solution: e2-f3 a4-a6 c6-e4");
  EXPECT_EQ(Line(3), "Solved in this session: 0");
  const platform::Image image = Shown();
  EXPECT_TRUE(Shows(image, "e4", white));
  EXPECT_FALSE(Shows(image, "c6", white));
}

TEST_F(PuzzleWindowTest, NextPreviousAndLengthChooseThePuzzle) {
  Choose(puzzle_commands::kNext);
  EXPECT_EQ(Line(0), "Puzzle 2: win in 5 (2 of 3)");
  Choose(puzzle_commands::kPrevious);
  Choose(puzzle_commands::kPrevious);
  EXPECT_EQ(Line(1), "Black to play and win in 3");
  Choose(puzzle_commands::Length(5));
  EXPECT_EQ(Line(0), "Puzzle 2: win in 5 (1 of 1)");
  EXPECT_EQ(Line(1), "White to play and win in 5");
  const std::vector<MenuNode> menu = platform::testing::MenuBar(*window);
  ASSERT_EQ(menu.size(), 2u);
  EXPECT_EQ(menu[1].text, "Length");
  EXPECT_FALSE(menu[1].children[0].checked);
  EXPECT_EQ(menu[1].children[3].text, "Win in 5");
  EXPECT_TRUE(menu[1].children[3].checked);
  Choose(puzzle_commands::Length(7));
  EXPECT_EQ(Line(0), "Puzzle 1: win in 3 (1 of 3)");
  EXPECT_TRUE(platform::testing::MenuBar(*window)[1].children[0].checked);
}

TEST_F(PuzzleWindowTest, ItsMenuHoldsEveryCommand) {
  const std::vector<MenuNode> menu = platform::testing::MenuBar(*window);
  ASSERT_FALSE(menu.empty());
  std::vector<std::string> texts;
  for (const MenuNode& node : menu[0].children) texts.push_back(node.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Hint", "Solution", "Start again", "", "Next",
                                             "Previous", "", "Close"}));
}

// The main window's File, "Puzzles", which runs the puzzle window modally: the action
// runs once that window shows, and closes it.
class PuzzlesCommandTest : public GameWindowTest {
 protected:
  void ChoosePuzzles(const std::function<void(PuzzleWindow&)>& action) {
    std::function<void()> look = [&] {
      PuzzleWindow* puzzles = window->Puzzles();
      if (puzzles == nullptr || !platform::testing::IsShown(*puzzles)) {
        platform::testing::RunSoon(look);
        return;
      }
      action(*puzzles);
      platform::testing::PressCloseBox(*puzzles);
    };
    platform::testing::RunSoon(look);
    Choose(commands::kPuzzles);
  }
};

// The main window opens the puzzles that come with it, or says that it has none.
TEST_F(PuzzlesCommandTest, FilePuzzlesOpensThePuzzleWindow) {
  if (!InstalledPuzzleText()) {
    Choose(commands::kPuzzles);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"This program was built without its puzzle collection "
                                       "(res/puzzles/puzzles.sgf)."});
    return;
  }
  std::string seen;
  ChoosePuzzles([&](PuzzleWindow& puzzles) { seen = puzzles.Lines().at(1); });
  EXPECT_TRUE(seen.find(" to play and win in ") != std::string::npos) << seen;
  EXPECT_EQ(window->Puzzles(), nullptr);
}

// The puzzle window that File, "Puzzles" opens, on a puzzle of five plies of the
// collection that comes with the program, its first hint given: written into the folder
// that LOA_SCREENSHOTS names, else into a temporary one.
TEST_F(PuzzlesCommandTest, Screenshot) {
  if (!InstalledPuzzleText()) GTEST_SKIP() << "built without its puzzle collection";
  const TemporaryFolder folder("loa-ui-puzzles-");
  const char* screenshots = std::getenv("LOA_SCREENSHOTS");
  const std::string path = screenshots != nullptr
                               ? (std::filesystem::path(screenshots) / "puzzles.png").string()
                               : folder.PathOf("puzzles.png");
  std::string task;
  ChoosePuzzles([&](PuzzleWindow& puzzles) {
    platform::testing::ChooseMenuItem(puzzles, puzzle_commands::Length(5));
    platform::testing::ChooseMenuItem(puzzles, puzzle_commands::kHint);
    task = puzzles.Lines().at(1);
    platform::testing::ProcessEvents();
    EXPECT_TRUE(platform::testing::SavePng(platform::testing::ShownWindow(puzzles), path)) << path;
  });
  EXPECT_TRUE(task.ends_with(" to play and win in 5")) << task;
}

}  // namespace
}  // namespace loa::testing
