// File, "Set up position": the board becomes an editor, and play goes on from the
// position set up, recorded and saved like any other game.
#include "ui/position_editor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "messages/game_messages.h"
#include "messages/position_messages.h"
#include "platform/choice_dialog.h"
#include "platform/test_driver.h"
#include "record/game_file.h"
#include "testing/impossible_positions.h"
#include "testing/temporary_folder.h"
#include "ui/commands.h"
#include "ui/tests/game_window_fixture.h"

namespace loa::testing {
namespace {

namespace driver = platform::testing;

constexpr int kWhiteToMove = 0;
constexpr int kBlackToMove = 1;

// One piece of each colour apart, a few pieces more to play with.
const Layout kSmallGame = BoardFromRows({"00000000", "01000000", "00000000", "00020000", "00000000",
                                         "00001000", "00000020", "00000000"});

class PositionEditorTest : public GameWindowTest {
 public:
  using GameWindowTest::Choose;

  void Finish(std::optional<int> answer) {
    choices.answers.push_back(answer);
    Choose(commands::kSetUpPosition);
  }

 protected:
  // In kSmallGame: white's (2, 2) or black's (4, 4), one square right.
  void PlayFirstMove(Colour side) {
    const int place = side == Colour::White ? 2 : 4;
    ClickSquare(place, place);
    ClickSquare(place + 1, place);
  }

  // Sets up the layout from an empty board square by square, as a person would.
  void SetUpByClicks(const Layout& layout) {
    for (int x = 0; x < 8; ++x) {
      for (int y = 0; y < 8; ++y) {
        const int wanted = layout[CellIndex(x, y)] - '0';
        while (window->Editor()->Board().cells[CellIndex(x, y)] != wanted)
          ClickSquare(x + 1, y + 1);
      }
    }
  }

  TemporaryFolder folder{"loa-ui-setup-"};
};

TEST_F(PositionEditorTest, AClickCyclesASquareThroughEmptyWhiteAndBlack) {
  Choose(commands::kSetUpPosition);
  ASSERT_NE(window->Editor(), nullptr);
  EXPECT_TRUE(MenuItemChecked(commands::kSetUpPosition));
  const int cell = CellIndex(3, 3);  // the empty square (4, 4)
  for (const int expected : {kWhite, kBlack, 0, kWhite}) {
    ClickSquare(4, 4);
    EXPECT_EQ(window->Editor()->Board().cells[cell], expected);
    // The square shows what it holds, as the whole board drawn afresh shows it.
    const platform::Image clicked = Drawn();
    window->RepaintBoard();
    EXPECT_TRUE(SameAsPicture(clicked, Square(4, 4), Drawn(), 0, 0)) << expected;
  }
  EXPECT_EQ(game().Record().LastPlace(), 0);
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), NormalLayout);
}

struct SideCase {
  const char* name;
  int answer;
  Colour sideToMove;
};

const SideCase kSides[] = {{"White", kWhiteToMove, Colour::White},
                           {"Black", kBlackToMove, Colour::Black}};

class PlayOnTest : public PositionEditorTest, public ::testing::WithParamInterface<SideCase> {};

// The position is recorded as the start of a game, and the side chosen moves first.
TEST_P(PlayOnTest, PlaysOnFromThePositionWithTheSideChosen) {
  const SideCase& c = GetParam();
  PlayBothColoursByHand();
  Choose(commands::kSetUpPosition);
  SetUpByClicks(kSmallGame);
  const platform::Image editing = Drawn();
  // The platform's own dialog, answered with clicks.
  platform::SetChoiceHandler(nullptr);
  driver::ChoiceSeen seen;
  driver::AnswerNextChoice(seen, c.answer);
  Choose(commands::kSetUpPosition);
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.choices, (std::vector<std::string>{"White to move", "Black to move"}));
  EXPECT_EQ(seen.marked, 0);  // the side that was to move
  EXPECT_EQ(window->Editor(), nullptr);
  EXPECT_FALSE(MenuItemChecked(commands::kSetUpPosition));
  EXPECT_TRUE(messages.requests.empty());
  EXPECT_EQ(Drawn().pixels, editing.pixels);
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), kSmallGame);
  EXPECT_EQ(game().SideToMove(), c.sideToMove);
  EXPECT_EQ(game().Record().LastPlace(), 1);
  EXPECT_EQ(game().Record().CursorStep().gameTitle, "Set-up position");
  EXPECT_EQ(LayoutOf(game().Record().CursorStep().position), kSmallGame);

  PlayFirstMove(c.sideToMove);
  EXPECT_EQ(game().Record().LastPlace(), 2);
  EXPECT_EQ(game().SideToMove(), Opponent(c.sideToMove));
}

INSTANTIATE_TEST_SUITE_P(Sides, PlayOnTest, ::testing::ValuesIn(kSides),
                         [](const auto& info) { return std::string(info.param.name); });

struct ProblemCase {
  const char* name;
  Layout layout;
  int answer;
  PositionProblem problem;
};

std::string Row(char piece) {
  return std::string(8, piece);
}

// White in two corners, each shut in by black: every line of white's is blocked.
const Layout kWhiteShutIn = BoardFromRows({"12000000", "22000000", "00000000", "00000000",
                                           "00000000", "00000000", "00000022", "00000021"});

// The boards that every way into a game refuses, as the editor is given them.
std::vector<ProblemCase> Problems() {
  std::vector<ProblemCase> cases = {

      {"SeventeenWhite",
       BoardFromRows(
           {Row('1'), Row('1'), "10000000", Row('0'), Row('0'), Row('0'), Row('0'), "00000002"}),
       kWhiteToMove, PositionProblem::TooManyWhite},
      {"SeventeenBlack",
       BoardFromRows(
           {"10000000", Row('0'), Row('0'), Row('0'), Row('0'), Row('2'), Row('2'), "20000000"}),
       kWhiteToMove, PositionProblem::TooManyBlack},
      {"NoWhite",
       BoardFromRows(
           {"20000000", Row('0'), Row('0'), Row('0'), Row('0'), Row('0'), Row('0'), "00000002"}),
       kBlackToMove, PositionProblem::NoWhite},
      {"NoBlack",
       BoardFromRows(
           {"10000000", Row('0'), Row('0'), Row('0'), Row('0'), Row('0'), Row('0'), "00000001"}),
       kWhiteToMove, PositionProblem::NoBlack},
      {"SideToMoveHasNoMove", kWhiteShutIn, kWhiteToMove, PositionProblem::NoMoveForSide},
  };
  for (const DoorCase& door : DoorCases()) {
    if (door.verdict == PositionProblem::None) continue;
    const int answer = door.sideToMove == Colour::White ? kWhiteToMove : kBlackToMove;
    cases.push_back({door.name, door.start, answer, door.verdict});
  }
  return cases;
}

class SetupProblemTest : public PositionEditorTest,
                         public ::testing::WithParamInterface<ProblemCase> {};

// A board that cannot be played from is said so, stays to be changed, and the game stays
// as it was; once changed, it is played from.
TEST_P(SetupProblemTest, SaysWhatIsWrongAndKeepsTheBoard) {
  const ProblemCase& c = GetParam();
  Choose(commands::kSetUpPosition);
  SetUpByClicks(c.layout);
  Finish(c.answer);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{messages::SetupProblemText(c.problem)});
  ASSERT_NE(window->Editor(), nullptr);
  EXPECT_EQ(window->Editor()->BoardLayout(), c.layout);
  EXPECT_TRUE(MenuItemChecked(commands::kSetUpPosition));
  EXPECT_EQ(game().Record().LastPlace(), 0);
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), NormalLayout);

  SetUpByClicks(kSmallGame);
  Finish(c.answer);
  EXPECT_EQ(window->Editor(), nullptr);
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), kSmallGame);
}

INSTANTIATE_TEST_SUITE_P(Problems, SetupProblemTest, ::testing::ValuesIn(Problems()),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<DoorCase> PlayedCases() {
  std::vector<DoorCase> cases;
  for (const DoorCase& door : DoorCases()) {
    if (door.verdict == PositionProblem::None) cases.push_back(door);
  }
  return cases;
}

class PlayedOnTest : public PositionEditorTest, public ::testing::WithParamInterface<DoorCase> {};

// The boards that every way into a game plays from: each move that leaves a colour joined
// is told, the game goes on past the win, and the last message names the winner that the
// protocols name.
TEST_P(PlayedOnTest, AGameGoesOnPastAWinAndNamesTheWinnerOfEveryDoor) {
  const DoorCase& c = GetParam();
  PlayBothColoursByHand();
  Choose(commands::kSetUpPosition);
  SetUpByClicks(c.start);
  Finish(c.sideToMove == Colour::White ? kWhiteToMove : kBlackToMove);
  ASSERT_EQ(window->Editor(), nullptr);
  Colour mover = c.sideToMove;
  for (const std::string& move : c.moves) {
    mover = game().SideToMove();
    const loa::Square from = SquareNamed(move.substr(0, 2));
    const loa::Square to = SquareNamed(move.substr(3));
    ClickSquare(from.x + 1, from.y + 1);
    ClickSquare(to.x + 1, to.y + 1);
  }
  EXPECT_EQ(game().Record().LastPlace(), static_cast<int>(c.moves.size()) + 1);
  ASSERT_EQ(messages.Texts().size(), c.moves.size());
  EXPECT_EQ(messages.Texts().back(),
            std::string(c.winner == mover ? messages::kMoverWon : messages::kMoverLost));
}

INSTANTIATE_TEST_SUITE_P(Doors, PlayedOnTest, ::testing::ValuesIn(PlayedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PositionEditorCheckTest, TheShutInSideHasNoMoveButTheOtherHas) {
  const PositionEditor editor = [] {
    Position position{};
    SetupPosition(position, kWhiteShutIn);
    return PositionEditor(position);
  }();
  EXPECT_EQ(editor.Check(Colour::White), PositionProblem::NoMoveForSide);
  EXPECT_EQ(editor.Check(Colour::Black), PositionProblem::None);
}

// Cancel, and the commands that show another position, give the board up and leave the
// game as it was.
struct GiveUpCase {
  const char* name;
  std::function<void(PositionEditorTest&)> act;
};

class GiveUpTest : public PositionEditorTest, public ::testing::WithParamInterface<GiveUpCase> {};

TEST_P(GiveUpTest, LeavesTheGameAsItWas) {
  PlayBothColoursByHand();
  ClickSquare(2, 1);
  ClickSquare(2, 3);
  window->RepaintBoard();
  const platform::Image before = Drawn();
  const Layout position = LayoutOf(game().CurrentPosition());
  Choose(commands::kSetUpPosition);
  ClickSquare(4, 4);
  ClickSquare(2, 3);
  GetParam().act(*this);
  EXPECT_EQ(window->Editor(), nullptr);
  EXPECT_FALSE(MenuItemChecked(commands::kSetUpPosition));
  EXPECT_EQ(game().Record().LastPlace(), 1);
  if (std::string(GetParam().name) == "Cancel") {
    EXPECT_EQ(LayoutOf(game().CurrentPosition()), position);
    EXPECT_EQ(Side(), 1);
    EXPECT_EQ(Drawn().pixels, before.pixels);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, GiveUpTest,
    ::testing::Values(
        GiveUpCase{"Cancel", [](PositionEditorTest& t) { t.Finish(std::nullopt); }},
        GiveUpCase{"TakeBack", [](PositionEditorTest& t) { t.Choose(commands::kTakeBack); }},
        GiveUpCase{"Rotate", [](PositionEditorTest& t) { t.Choose(commands::kRotateBoard); }}),
    [](const auto& info) { return std::string(info.param.name); });

class SavedSetUpTest : public PositionEditorTest, public ::testing::WithParamInterface<SideCase> {};

// Both formats keep the position set up and the move played from it; SGF also says who
// is to move there, as PL[] of its set-up node.
TEST_P(SavedSetUpTest, IsSavedInBothFormats) {
  const SideCase& c = GetParam();
  PlayBothColoursByHand();
  Choose(commands::kSetUpPosition);
  SetUpByClicks(kSmallGame);
  Finish(c.answer);
  PlayFirstMove(c.sideToMove);
  for (const char* name : {"setup.loa", "setup.sgf"}) {
    const std::string path = folder.PathOf(name);
    files.answers.push_back(path);
    Choose(commands::kSaveGame);
    const GameFileContents contents = ReadGameFile(path);
    ASSERT_TRUE(contents.ok()) << name;
    ASSERT_EQ(contents.game.positions.size(), 3u) << name;
    EXPECT_EQ(contents.game.positions[1], kSmallGame) << name;
    ASSERT_TRUE(contents.game.moves[1].has_value()) << name;
    EXPECT_EQ(contents.game.moves[1]->mover, c.sideToMove) << name;
  }
  std::ifstream text(folder.PathOf("setup.sgf"));
  const std::string written((std::istreambuf_iterator<char>(text)),
                            std::istreambuf_iterator<char>());
  const std::size_t setUpSide = written.rfind("PL[");
  ASSERT_NE(setUpSide, std::string::npos);
  EXPECT_EQ(written.substr(setUpSide, 5), c.sideToMove == Colour::White ? "PL[W]" : "PL[B]")
      << written;
}

INSTANTIATE_TEST_SUITE_P(Sides, SavedSetUpTest, ::testing::ValuesIn(kSides),
                         [](const auto& info) { return std::string(info.param.name); });

// The picture of the board being set up, for the documentation: written into the folder
// that LOA_SCREENSHOTS names, when it names one (docs/screenshots/ holds such a picture),
// and else into a temporary folder.
TEST_F(PositionEditorTest, Screenshot) {
  Choose(commands::kCoordinates);
  Choose(commands::kSetUpPosition);
  SetUpByClicks(BoardFromRows({"00000000", "01100200", "00010000", "02012000", "00210100",
                               "00200100", "00000020", "10000000"}));
  const char* screenshots = std::getenv("LOA_SCREENSHOTS");
  const std::string path =
      screenshots != nullptr ? (std::filesystem::path(screenshots) / "set-up-position.png").string()
                             : folder.PathOf("set-up-position.png");
  EXPECT_TRUE(driver::SavePng(driver::ShownWindow(*window), path)) << path;
}

}  // namespace
}  // namespace loa::testing
