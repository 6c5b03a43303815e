// The menu commands: settings with their check marks, new games, take back and replay,
// rotation, the target markers, help, about and exit.
#include <gtest/gtest.h>

#include <functional>

#include "engine/start_layouts.h"
#include "platform/test_driver.h"
#include "record/history.h"
#include "ui/commands.h"
#include "ui/tests/game_window_fixture.h"

namespace loa::testing {
namespace {

namespace driver = platform::testing;

struct GroupItem {
  int commandId;
  std::function<bool()> settingIsChosen;
};

struct GroupCase {
  const char* name;
  std::vector<GroupItem> items;
};

class CheckGroupTest : public GameWindowTest, public ::testing::WithParamInterface<GroupCase> {};

// Choosing any item, the checked one included, checks it alone and sets its value.
TEST_P(CheckGroupTest, ChoosingAnItemChecksItAloneAndSetsItsValue) {
  const GroupCase& group = GetParam();
  for (const GroupItem& chosen : group.items) {
    for (int repeat = 0; repeat < 2; ++repeat) {
      Choose(chosen.commandId);
      EXPECT_TRUE(chosen.settingIsChosen()) << chosen.commandId;
      for (const GroupItem& item : group.items) {
        EXPECT_EQ(window->IsMenuItemChecked(item.commandId), item.commandId == chosen.commandId)
            << "chose " << chosen.commandId << ", item " << item.commandId;
      }
    }
  }
}

bool StyleIs(int computer, int human) {
  return game().Settings().style->computerValue == computer &&
         game().Settings().style->humanValue == human;
}

// A Master item puts the Master player in force at its time; a level item the level.
bool MasterIs(int moveTimeMs) {
  return game().Settings().master.inForce && game().Settings().master.moveTimeMs == moveTimeMs;
}

bool LevelIs(int level) {
  return !game().Settings().master.inForce && game().Settings().level == level;
}

INSTANTIATE_TEST_SUITE_P(
    Groups, CheckGroupTest,
    ::testing::Values(GroupCase{"White",
                                {{commands::Player(Colour::White, false),
                                  [] { return game().Settings().isHuman[0] == 0; }},
                                 {commands::Player(Colour::White, true),
                                  [] { return game().Settings().isHuman[0] == 1; }}}},
                      GroupCase{"Black",
                                {{commands::Player(Colour::Black, true),
                                  [] { return game().Settings().isHuman[1] == 1; }},
                                 {commands::Player(Colour::Black, false),
                                  [] { return game().Settings().isHuman[1] == 0; }}}},
                      GroupCase{
                          "Level",
                          {{commands::Level(1), [] { return game().Settings().level == 1; }},
                           {commands::Level(2), [] { return game().Settings().level == 2; }},
                           {commands::Level(3), [] { return game().Settings().level == 3; }},
                           {commands::Level(4), [] { return game().Settings().level == 4; }},
                           {commands::Level(5), [] { return game().Settings().level == 5; }},
                           {commands::Level(6), [] { return game().Settings().level == 6; }}}},
                      GroupCase{"LevelsWithMaster",
                                {{commands::MasterLevel(0), [] { return MasterIs(1000); }},
                                 {commands::Level(6), [] { return LevelIs(6); }},
                                 {commands::MasterLevel(1), [] { return MasterIs(10000); }},
                                 {commands::Level(1), [] { return LevelIs(1); }},
                                 {commands::Level(3), [] { return LevelIs(3); }}}},
                      GroupCase{"GameStyle",
                                {{commands::Style(0), [] { return StyleIs(1, 7); }},
                                 {commands::Style(1), [] { return StyleIs(9, 9); }},
                                 {commands::Style(3), [] { return StyleIs(7, 1); }},
                                 {commands::Style(2), [] { return StyleIs(4, 6); }}}}),
    [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

using MenuCommandsTest = GameWindowTest;

TEST_F(MenuCommandsTest, AStyleAndThePlayersTakeEffectAtTheNextClick) {
  Choose(commands::Style(3));
  EXPECT_EQ(game().CurrentCaptureValues()[0], 6);
  EXPECT_EQ(game().CurrentCaptureValues()[1], 4);
  ClickSquare(4, 4);
  EXPECT_EQ(game().CurrentCaptureValues()[0], 1);
  EXPECT_EQ(game().CurrentCaptureValues()[1], 7);
}

struct NewGameCase {
  int commandId;
  const char* cliName;
  bool recorded;
};

class NewGameTest : public GameWindowTest, public ::testing::WithParamInterface<NewGameCase> {};

TEST_P(NewGameTest, StartsTheLayoutWithWhiteToMoveAndNothingSelected) {
  const NewGameCase& newGame = GetParam();
  PlayBothColoursByHand();
  ClickSquare(2, 1);
  ClickSquare(2, 3);
  ClickSquare(1, 2);
  const int cursorBefore = game().Record().CursorPlace();
  Choose(newGame.commandId);
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), FindStartLayout(newGame.cliName)->layout);
  EXPECT_EQ(Side(), 0);
  EXPECT_EQ(selection().pieceSelected, 0);
  EXPECT_EQ(selection().selX, 0);
  EXPECT_EQ(game().SearchDepth(), 2);
  EXPECT_EQ(game().Settings().isHuman[1], 1);
  EXPECT_EQ(game().Record().CursorPlace() == cursorBefore, !newGame.recorded);
  const platform::Image image = Drawn();
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      const bool piece = game().CurrentPosition().cells[CellIndex(x, y)] != 0;
      EXPECT_EQ(CountColour(image, Piece(x + 1, y + 1), kBlackColour) > 20, piece) << x << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, NewGameTest,
                         ::testing::Values(NewGameCase{commands::NewGame(0), "normal", false},
                                           NewGameCase{commands::NewGame(1), "border", true},
                                           NewGameCase{commands::NewGame(2), "interlaced", true},
                                           NewGameCase{commands::NewGame(3), "corner", true},
                                           NewGameCase{commands::NewGame(4), "why-not", true},
                                           NewGameCase{commands::NewGame(5), "fast-normal", true}));

TEST_F(MenuCommandsTest, ANewGameWithTheComputerAsWhiteWaitsForAClick) {
  Choose(commands::Player(Colour::White, false));
  Choose(commands::NewGame(1));
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), FindStartLayout("border")->layout);
  EXPECT_EQ(Side(), 0);
}

TEST_F(MenuCommandsTest, TakeBackAtTheStartSaysSoAndChangesNothing) {
  const platform::Image before = Drawn();
  Choose(commands::kTakeBack);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"already at the beginning of the game"});
  EXPECT_EQ(Side(), 0);
  EXPECT_EQ(Drawn().pixels, before.pixels);
}

TEST_F(MenuCommandsTest, ReplayAtTheEndSaysSo) {
  Choose(commands::kReplay);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"already at the end of the game"});
}

TEST_F(MenuCommandsTest, TakeBackAndReplayStepThroughTheMovesAndRepaint) {
  PlayBothColoursByHand();
  ClickSquare(2, 1);
  ClickSquare(2, 3);
  const Layout afterMove = LayoutOf(game().CurrentPosition());
  Choose(commands::kTakeBack);
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), NormalLayout);
  EXPECT_EQ(Side(), 0);
  EXPECT_EQ(CountColour(Drawn(), Piece(2, 3), kBlackColour), 0);
  Choose(commands::kReplay);
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), afterMove);
  EXPECT_EQ(Side(), 1);
  EXPECT_GT(CountColour(Drawn(), Piece(2, 3), kBlackColour), 20);
  EXPECT_TRUE(messages.requests.empty());
}

TEST_F(MenuCommandsTest, RotatingTurnsTheBoardAQuarterAndFourTimesBringItBack) {
  ClickSquare(2, 1);
  Choose(commands::kRotateBoard);
  EXPECT_EQ(game().CurrentPosition().cells[CellIndex(1, 0)], 2);
  EXPECT_EQ(game().CurrentPosition().cells[CellIndex(0, 1)], 1);
  EXPECT_EQ(Side(), 0);
  EXPECT_EQ(selection().pieceSelected, 1);
  EXPECT_EQ(LayoutOf(game().Record().CursorStep().position), NormalLayout);
  EXPECT_EQ(CountColour(Drawn(), Piece(2, 1), kRed), 0);
  for (int turn = 0; turn < 3; ++turn) Choose(commands::kRotateBoard);
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), NormalLayout);
}

TEST_F(MenuCommandsTest, ShowMovOffErasesTheTargetsButKeepsTheSelection) {
  ClickSquare(2, 1);
  ASSERT_GT(CountColour(Drawn(), Marker(2, 3), kGreen), 0);
  Choose(commands::kShowMoves);
  EXPECT_EQ(game().Settings().showTargets, 0);
  EXPECT_FALSE(window->IsMenuItemChecked(commands::kShowMoves));
  const platform::Image image = Drawn();
  EXPECT_EQ(CountColour(image, Marker(2, 3), kGreen), 0);
  EXPECT_EQ(CountColour(image, Marker(8, 1), kGreen), 0);
  EXPECT_GT(CountColour(image, Piece(2, 1), kRed), 0);
  EXPECT_EQ(selection().pieceSelected, 1);
  ClickSquare(3, 1);
  EXPECT_EQ(CountColour(Drawn(), platform::Rect{0, 0, 400, 400}, kGreen), 0);
}

TEST_F(MenuCommandsTest, ShowMovOnDrawsNothingUntilTheNextSelection) {
  Choose(commands::kShowMoves);
  ClickSquare(2, 1);
  Choose(commands::kShowMoves);
  EXPECT_TRUE(window->IsMenuItemChecked(commands::kShowMoves));
  EXPECT_EQ(CountColour(Drawn(), platform::Rect{0, 0, 400, 400}, kGreen), 0);
  ClickSquare(2, 1);
  EXPECT_GT(CountColour(Drawn(), Marker(2, 3), kGreen), 0);
}

TEST_F(MenuCommandsTest, HelpSaysItIsNotDoneYet) {
  Choose(commands::kHelp);
  ASSERT_EQ(messages.requests.size(), 1u);
  EXPECT_EQ(messages.requests[0].text, "Help not done yet");
  EXPECT_EQ(messages.requests[0].caption, "Lines Of Action");
  EXPECT_EQ(messages.requests[0].icon, platform::BoxIcon::Warning);
}

TEST_F(MenuCommandsTest, AboutShowsTheCreditLineWithItsOwnCaptionAndIcon) {
  Choose(commands::kAbout);
  ASSERT_EQ(messages.requests.size(), 1u);
  EXPECT_EQ(messages.requests[0].caption, "About");
  EXPECT_EQ(messages.requests[0].icon, platform::BoxIcon::Information);
  EXPECT_EQ(messages.requests[0].buttons, platform::BoxButtons::Ok);
  EXPECT_EQ(messages.requests[0].text.rfind("Lines Of Action " LOA_VERSION "\n", 0), 0u)
      << messages.requests[0].text;
}

TEST_F(MenuCommandsTest, ExitAnsweredNoKeepsTheGameGoing) {
  ClickSquare(2, 1);
  messages.answers.push_back(platform::BoxAnswer::No);
  Choose(commands::kExit);
  ASSERT_EQ(messages.requests.size(), 1u);
  EXPECT_EQ(messages.requests[0].text, "quit game ?");
  EXPECT_EQ(messages.requests[0].buttons, platform::BoxButtons::YesNo);
  EXPECT_TRUE(driver::IsShown(*window));
  EXPECT_EQ(selection().pieceSelected, 1);
  ClickSquare(2, 3);
  EXPECT_EQ(game().CurrentPosition().cells[CellIndex(1, 2)], 1);
}

TEST_F(MenuCommandsTest, ExitAnsweredYesEndsTheProcessWithStatusZero) {
  messages.answers.push_back(platform::BoxAnswer::Yes);
  EXPECT_EXIT(Choose(commands::kExit), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace loa::testing
