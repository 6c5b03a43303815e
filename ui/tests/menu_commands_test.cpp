// The menu commands: settings with their check marks, new games, take back and replay,
// rotation, the target markers, help, about and exit.
#include <gtest/gtest.h>

#include <functional>

#include "engine/game_state.h"
#include "engine/start_layouts.h"
#include "platform/test_driver.h"
#include "record/history.h"
#include "ui/resource_ids.h"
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
  return gameState.styleValue[0] == computer && gameState.styleValue[1] == human;
}

INSTANTIATE_TEST_SUITE_P(
    Groups, CheckGroupTest,
    ::testing::Values(GroupCase{"White",
                                {{ID_WHITE_COMPUTER, [] { return gameState.isHuman[0] == 0; }},
                                 {ID_WHITE_HUMAN, [] { return gameState.isHuman[0] == 1; }}}},
                      GroupCase{"Black",
                                {{ID_BLACK_HUMAN, [] { return gameState.isHuman[1] == 1; }},
                                 {ID_BLACK_COMPUTER, [] { return gameState.isHuman[1] == 0; }}}},
                      GroupCase{"Level",
                                {{ID_LEVEL_1, [] { return gameState.level == 1; }},
                                 {ID_LEVEL_2, [] { return gameState.level == 2; }},
                                 {ID_LEVEL_3, [] { return gameState.level == 3; }},
                                 {ID_LEVEL_4, [] { return gameState.level == 4; }},
                                 {ID_LEVEL_5, [] { return gameState.level == 5; }},
                                 {ID_LEVEL_6, [] { return gameState.level == 6; }}}},
                      GroupCase{"GameStyle",
                                {{ID_STYLE_KAMIKAZE, [] { return StyleIs(1, 7); }},
                                 {ID_STYLE_CALCULATOR, [] { return StyleIs(9, 9); }},
                                 {ID_STYLE_AGGRESSOR, [] { return StyleIs(7, 1); }},
                                 {ID_STYLE_NORMAL, [] { return StyleIs(4, 6); }}}}),
    [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

using MenuCommandsTest = GameWindowTest;

TEST_F(MenuCommandsTest, AStyleAndThePlayersTakeEffectAtTheNextClick) {
  Choose(ID_STYLE_AGGRESSOR);
  EXPECT_EQ(gameState.captureValue[0], 6);
  EXPECT_EQ(gameState.captureValue[1], 4);
  ClickSquare(4, 4);
  EXPECT_EQ(gameState.captureValue[0], 1);
  EXPECT_EQ(gameState.captureValue[1], 7);
}

struct NewGameCase {
  int commandId;
  const char* layoutName;
  bool recorded;
};

class NewGameTest : public GameWindowTest, public ::testing::WithParamInterface<NewGameCase> {};

TEST_P(NewGameTest, StartsTheLayoutWithWhiteToMoveAndNothingSelected) {
  const NewGameCase& game = GetParam();
  PlayBothColoursByHand();
  ClickSquare(2, 1);
  ClickSquare(2, 3);
  ClickSquare(1, 2);
  HistoryNode* const cursorBefore = gameState.historyCursor;
  Choose(game.commandId);
  EXPECT_EQ(LayoutOf(gameState.position), *FindStartLayout(game.layoutName));
  EXPECT_EQ(gameState.sideToMove, 0);
  EXPECT_EQ(gameState.pieceSelected, 0);
  EXPECT_EQ(gameState.selX, 0);
  EXPECT_EQ(gameState.searchDepth, 2);
  EXPECT_EQ(gameState.isHuman[1], 1);
  EXPECT_EQ(gameState.historyCursor == cursorBefore, !game.recorded);
  const platform::Image image = Drawn();
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      const bool piece = gameState.position.cells[CellIndex(x, y)] != 0;
      EXPECT_EQ(CountColour(image, Piece(x + 1, y + 1), kBlackColour) > 20, piece) << x << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, NewGameTest,
                         ::testing::Values(NewGameCase{ID_NEW_GAME_NORMAL, "Normal", false},
                                           NewGameCase{ID_NEW_GAME_BORDER, "Border", true},
                                           NewGameCase{ID_NEW_GAME_INTERLACED, "Interlaced", true},
                                           NewGameCase{ID_NEW_GAME_CORNER, "Corner", true},
                                           NewGameCase{ID_NEW_GAME_WHY_NOT, "Why not ?", true},
                                           NewGameCase{ID_NEW_GAME_FAST_NORMAL, "Fast normal",
                                                       true}));

TEST_F(MenuCommandsTest, ANewGameWithTheComputerAsWhiteWaitsForAClick) {
  Choose(ID_WHITE_COMPUTER);
  Choose(ID_NEW_GAME_BORDER);
  EXPECT_EQ(LayoutOf(gameState.position), *FindStartLayout("Border"));
  EXPECT_EQ(gameState.sideToMove, 0);
}

TEST_F(MenuCommandsTest, TakeBackAtTheStartSaysSoAndChangesNothing) {
  const platform::Image before = Drawn();
  Choose(ID_TAKE_BACK);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"already at the beginning of the game"});
  EXPECT_EQ(gameState.sideToMove, 0);
  EXPECT_EQ(Drawn().pixels, before.pixels);
}

TEST_F(MenuCommandsTest, ReplayAtTheEndSaysSo) {
  Choose(ID_REPLAY);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"already at the end of the game"});
}

TEST_F(MenuCommandsTest, TakeBackAndReplayStepThroughTheMovesAndRepaint) {
  PlayBothColoursByHand();
  ClickSquare(2, 1);
  ClickSquare(2, 3);
  const Layout afterMove = LayoutOf(gameState.position);
  Choose(ID_TAKE_BACK);
  EXPECT_EQ(LayoutOf(gameState.position), NormalLayout);
  EXPECT_EQ(gameState.sideToMove, 0);
  EXPECT_EQ(CountColour(Drawn(), Piece(2, 3), kBlackColour), 0);
  Choose(ID_REPLAY);
  EXPECT_EQ(LayoutOf(gameState.position), afterMove);
  EXPECT_EQ(gameState.sideToMove, 1);
  EXPECT_GT(CountColour(Drawn(), Piece(2, 3), kBlackColour), 20);
  EXPECT_TRUE(messages.requests.empty());
}

TEST_F(MenuCommandsTest, RotatingTurnsTheBoardAQuarterAndFourTimesBringItBack) {
  ClickSquare(2, 1);
  Choose(ID_ROTATE_BOARD);
  EXPECT_EQ(gameState.position.cells[CellIndex(1, 0)], 2);
  EXPECT_EQ(gameState.position.cells[CellIndex(0, 1)], 1);
  EXPECT_EQ(gameState.sideToMove, 0);
  EXPECT_EQ(gameState.pieceSelected, 1);
  EXPECT_EQ(LayoutOf(gameState.historyCursor->position), NormalLayout);
  EXPECT_EQ(CountColour(Drawn(), Piece(2, 1), kRed), 0);
  for (int turn = 0; turn < 3; ++turn) Choose(ID_ROTATE_BOARD);
  EXPECT_EQ(LayoutOf(gameState.position), NormalLayout);
}

TEST_F(MenuCommandsTest, ShowMovOffErasesTheTargetsButKeepsTheSelection) {
  ClickSquare(2, 1);
  ASSERT_GT(CountColour(Drawn(), Marker(2, 3), kGreen), 0);
  Choose(ID_SHOW_MOV);
  EXPECT_EQ(gameState.showTargets, 0);
  EXPECT_FALSE(window->IsMenuItemChecked(ID_SHOW_MOV));
  const platform::Image image = Drawn();
  EXPECT_EQ(CountColour(image, Marker(2, 3), kGreen), 0);
  EXPECT_EQ(CountColour(image, Marker(8, 1), kGreen), 0);
  EXPECT_GT(CountColour(image, Piece(2, 1), kRed), 0);
  EXPECT_EQ(gameState.pieceSelected, 1);
  ClickSquare(3, 1);
  EXPECT_EQ(CountColour(Drawn(), platform::Rect{0, 0, 400, 400}, kGreen), 0);
}

TEST_F(MenuCommandsTest, ShowMovOnDrawsNothingUntilTheNextSelection) {
  Choose(ID_SHOW_MOV);
  ClickSquare(2, 1);
  Choose(ID_SHOW_MOV);
  EXPECT_TRUE(window->IsMenuItemChecked(ID_SHOW_MOV));
  EXPECT_EQ(CountColour(Drawn(), platform::Rect{0, 0, 400, 400}, kGreen), 0);
  ClickSquare(2, 1);
  EXPECT_GT(CountColour(Drawn(), Marker(2, 3), kGreen), 0);
}

TEST_F(MenuCommandsTest, HelpSaysItIsNotDoneYet) {
  Choose(ID_HELP);
  ASSERT_EQ(messages.requests.size(), 1u);
  EXPECT_EQ(messages.requests[0].text, "Help not done yet");
  EXPECT_EQ(messages.requests[0].caption, "Lines Of Action");
  EXPECT_EQ(messages.requests[0].icon, platform::BoxIcon::Warning);
}

TEST_F(MenuCommandsTest, AboutShowsTheCreditLineWithItsOwnCaptionAndIcon) {
  Choose(ID_APP_ABOUT);
  ASSERT_EQ(messages.requests.size(), 1u);
  EXPECT_EQ(messages.requests[0].caption, "About");
  EXPECT_EQ(messages.requests[0].icon, platform::BoxIcon::Information);
  EXPECT_EQ(messages.requests[0].buttons, platform::BoxButtons::Ok);
  EXPECT_NE(messages.requests[0].text.find("Lines Of Action"), std::string::npos);
}

TEST_F(MenuCommandsTest, ExitAnsweredNoKeepsTheGameGoing) {
  ClickSquare(2, 1);
  messages.answers.push_back(platform::BoxAnswer::No);
  Choose(ID_EXIT);
  ASSERT_EQ(messages.requests.size(), 1u);
  EXPECT_EQ(messages.requests[0].text, "quit game ?");
  EXPECT_EQ(messages.requests[0].buttons, platform::BoxButtons::YesNo);
  EXPECT_TRUE(driver::IsShown(*window));
  EXPECT_EQ(gameState.pieceSelected, 1);
  ClickSquare(2, 3);
  EXPECT_EQ(gameState.position.cells[CellIndex(1, 2)], 1);
}

TEST_F(MenuCommandsTest, ExitAnsweredYesEndsTheProcessWithStatusZero) {
  messages.answers.push_back(platform::BoxAnswer::Yes);
  EXPECT_EXIT(Choose(ID_EXIT), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace loa::testing
