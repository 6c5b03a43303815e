// The main window as it opens: its title, menu bar, label and progress bar, the board's
// size, the settings at start, and the keys that end it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/test_driver.h"
#include "record/history.h"
#include "ui/board_geometry.h"
#include "ui/commands.h"
#include "ui/tests/game_window_fixture.h"

namespace loa::testing {
namespace {

namespace driver = platform::testing;
using driver::MenuNode;

MenuNode Item(std::string text, int id, bool checked = false) {
  return MenuNode{std::move(text), id, checked, {}};
}
MenuNode Menu(std::string text, std::vector<MenuNode> children) {
  return MenuNode{std::move(text), 0, false, std::move(children)};
}
MenuNode Line() {
  return MenuNode{};
}

void ExpectSameMenu(const std::vector<MenuNode>& actual, const std::vector<MenuNode>& expected,
                    const std::string& where) {
  ASSERT_EQ(actual.size(), expected.size()) << where;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const std::string at = where + "/" + expected[i].text + "#" + std::to_string(i);
    EXPECT_EQ(actual[i].text, expected[i].text) << at;
    EXPECT_EQ(actual[i].commandId, expected[i].commandId) << at;
    EXPECT_EQ(actual[i].checked, expected[i].checked) << at;
    ExpectSameMenu(actual[i].children, expected[i].children, at);
  }
}

using MainWindowTest = GameWindowTest;

TEST_F(MainWindowTest, HasTheMenuBarWithEveryItemIdAndCheckMark) {
  const std::vector<MenuNode> expected = {
      Menu(
          "File",
          {Menu("New Game",
                {Item("Normal", commands::NewGame(0)), Item("Border", commands::NewGame(1)),
                 Item("Interlaced", commands::NewGame(2)), Item("Corner", commands::NewGame(3)),
                 Item("Why not ?", commands::NewGame(4)),
                 Item("Fast normal", commands::NewGame(5))}),
           Line(), Item("Load Game", commands::kLoadGame), Item("Save Game", commands::kSaveGame),
           Line(), Item("Exit", commands::kExit), Line(),
           Item("Set up position", commands::kSetUpPosition), Item("Puzzles", commands::kPuzzles)}),
      Menu("Players",
           {Menu("White", {Item("Human", commands::Player(Colour::White, true), true),
                           Item("Computer", commands::Player(Colour::White, false))}),
            Menu("Black", {Item("Human", commands::Player(Colour::Black, true)),
                           Item("Computer", commands::Player(Colour::Black, false), true)})}),
      Menu("Level", {Item("1 Easy", commands::Level(1)), Item("2 ", commands::Level(2)),
                     Item("3", commands::Level(3), true), Item("4", commands::Level(4)),
                     Item("5", commands::Level(5)), Item("6 Hard", commands::Level(6)), Line(),
                     Item("Master (1 second a move)", commands::MasterLevel(0)),
                     Item("Master (10 seconds a move)", commands::MasterLevel(1)),
                     Item("Master strength...", commands::kMasterStrength)}),
      Menu("Options",
           {Item("Take back", commands::kTakeBack), Item("Replay", commands::kReplay), Line(),
            Item("Rotate Board 90\u00b0", commands::kRotateBoard),
            Item("Show mov", commands::kShowMoves, true),
            Menu("game style",
                 {Item("kamikaze", commands::Style(0)), Item("calculator", commands::Style(1)),
                  Item("normal", commands::Style(2), true), Item("aggressor", commands::Style(3))}),
            Line(), Item("Move list", commands::kMoveList), Item("Hint", commands::kHint),
            Item("Analyse game", commands::kAnalyseGame),
            Item("Coordinates", commands::kCoordinates),
            Item("Analysis graph", commands::kAnalysisGraph),
            Item("Player's view", commands::kPlayerView),
            Item("Analyse position", commands::kAnalysePosition)}),
      Menu("Help", {Item("Help", commands::kHelp), Line(), Item("About", commands::kAbout), Line(),
                    Item("Rules and keys", commands::kRulesAndKeys)}),
  };
  ExpectSameMenu(driver::MenuBar(*window), expected, "");
}

TEST_F(MainWindowTest, PutsHelpAtTheRightEndOfTheMenuBar) {
  const platform::Rect options = driver::MenuTitleRect(*window, "Options");
  const platform::Rect help = driver::MenuTitleRect(*window, "Help");
  EXPECT_GT(help.left, options.right + 100);
  EXPECT_GT(help.right, window->ScreenRect().Width() - 20);
}

TEST_F(MainWindowTest, ShowsTitleIconAndTheThinkingRowBelowABoardOf400Pixels) {
  EXPECT_EQ(driver::WindowTitle(*window), "Lines Of Action");
  EXPECT_TRUE(driver::HasIcon(*window));
  const platform::Rect client = driver::ClientAreaRect(*window);
  EXPECT_EQ(client.Width(), 400);
  EXPECT_EQ(client.Height(), 400);
  EXPECT_EQ(driver::ProgressLabel(*window), "Thinking");
  const platform::Rect label = driver::ProgressLabelRect(*window);
  const platform::Rect bar = driver::ProgressBarRect(*window);
  EXPECT_GE(label.top, client.bottom);
  EXPECT_GE(bar.top, client.bottom);
  EXPECT_LT(label.right, bar.left);
  EXPECT_LE(bar.bottom, window->ScreenRect().Height());
}

TEST_F(MainWindowTest, MeasuresTheWindowOnceAndDrawsSquaresOf50) {
  const platform::Rect frame = window->ScreenRect();
  EXPECT_EQ(geometry().initialWidth, frame.Width());
  EXPECT_EQ(geometry().heightExtra, frame.Height() - frame.Width());
  EXPECT_EQ(geometry().squareSize, 50);
  EXPECT_EQ(geometry().pieceInset, 6);
  EXPECT_EQ(geometry().markerInset, 16);
}

TEST_F(MainWindowTest, StartsWithTheDefaultSettingsAndOneHistoryNode) {
  EXPECT_EQ(Side(), 0);
  EXPECT_EQ(game().Settings().isHuman[0], 1);
  EXPECT_EQ(game().Settings().isHuman[1], 0);
  EXPECT_EQ(game().Settings().level, 3);
  EXPECT_EQ(game().Settings().showTargets, 1);
  EXPECT_EQ(game().Settings().style->computerValue, 4);
  EXPECT_EQ(game().Settings().style->humanValue, 6);
  EXPECT_EQ(game().CurrentCaptureValues()[0], 6);
  EXPECT_EQ(game().CurrentCaptureValues()[1], 4);
  EXPECT_EQ(selection().pieceSelected, 0);
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), NormalLayout);
  EXPECT_EQ(game().Record().Steps().size(), 1u);
  EXPECT_EQ(game().Record().CursorPlace(), 0);
  EXPECT_EQ(driver::ShownProgressValue(*window), 0);
  EXPECT_EQ(window->Progress().Maximum(), 100);
}

TEST_F(MainWindowTest, ShowsOnTheScreenWhatItDrew) {
  const platform::Image shown = driver::ShownClientArea(*window);
  const platform::Image drawn = Drawn();
  ASSERT_EQ(shown.width, drawn.width);
  ASSERT_EQ(shown.height, drawn.height);
  EXPECT_EQ(shown.pixels, drawn.pixels);
}

TEST_F(MainWindowTest, HelpKeyRunsTheHelpCommand) {
  driver::PressKey(*window, driver::Key::F1);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Help not done yet"});
}

// Each way of closing asks "quit game ?" as Exit does: No keeps the window and the game
// in it, Yes ends the modal run with the way's result.
struct EndingCase {
  const char* name;
  void (*close)(platform::Dialog&);
  int result;
};

class EndingTheWindowTest : public GameWindowTest,
                            public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EndingTheWindowTest, AsksAsExitDoesAndEndsOnlyOnYes) {
  const EndingCase& ending = GetParam();
  PlayBothColoursByHand();
  bool keptTheGame = false;
  const int result = driver::RunModalWith(*window, [&] {
    ClickSquare(2, 1);
    ClickSquare(2, 3);
    ending.close(*window);
    driver::ProcessEvents();
    keptTheGame = driver::IsShown(*window) && game().Record().Steps().size() == 2u &&
                  game().CurrentPosition().cells[CellIndex(1, 2)] == kWhite;
    messages.answers.push_back(platform::BoxAnswer::Yes);
    ending.close(*window);
  });
  EXPECT_TRUE(keptTheGame) << "answering No changed nothing";
  EXPECT_EQ(result, ending.result);
  EXPECT_FALSE(driver::IsShown(*window));
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"quit game ?", "quit game ?"}));
  for (const platform::MessageBoxRequest& request : messages.requests) {
    EXPECT_EQ(request.buttons, platform::BoxButtons::YesNo);
    EXPECT_EQ(request.icon, platform::BoxIcon::Warning);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EndingTheWindowTest,
    ::testing::Values(
        EndingCase{"Enter", [](platform::Dialog& d) { driver::PressKey(d, driver::Key::Enter); },
                   platform::kDialogOk},
        EndingCase{"Escape", [](platform::Dialog& d) { driver::PressKey(d, driver::Key::Escape); },
                   platform::kDialogCancel},
        EndingCase{"CloseBox", [](platform::Dialog& d) { driver::PressCloseBox(d); },
                   platform::kDialogCancel}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace loa::testing

namespace loa::testing {
namespace {

// The platform tells the window which item was chosen by its number alone.
TEST_F(MainWindowTest, EveryMenuItemHasANumberOfItsOwn) {
  std::vector<int> ids;
  std::function<void(const std::vector<driver::MenuNode>&)> collect =
      [&](const std::vector<driver::MenuNode>& nodes) {
        for (const driver::MenuNode& node : nodes) {
          if (node.commandId != 0) ids.push_back(node.commandId);
          collect(node.children);
        }
      };
  collect(driver::MenuBar(*window));
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

}  // namespace
}  // namespace loa::testing
