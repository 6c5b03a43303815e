// The main window as it opens: its title, menu bar, label and progress bar, the board's
// size, the settings at start, and the keys that end it.
#include <gtest/gtest.h>

#include "engine/game_state.h"
#include "platform/test_driver.h"
#include "record/history.h"
#include "ui/board_geometry.h"
#include "ui/resource_ids.h"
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
      Menu("File", {Menu("New Game", {Item("Normal", 32776), Item("Border", 32787),
                                      Item("Interlaced", 32788), Item("Corner", 32789),
                                      Item("Why not ?", 32796), Item("Fast normal", 32800)}),
                    Line(), Item("Load Game", 32804), Item("Save Game", 32805), Line(),
                    Item("Exit", 32772)}),
      Menu("Players", {Menu("White", {Item("Human", 32774, true), Item("Computer", 32777)}),
                       Menu("Black", {Item("Human", 32778), Item("Computer", 32779, true)})}),
      Menu("Level", {Item("1 Easy", 32781), Item("2 ", 32782), Item("3", 32783, true),
                     Item("4", 32784), Item("5", 32799), Item("6 Hard", 32806)}),
      Menu("Options",
           {Item("Take back", 32785), Item("Replay", 32793), Line(),
            Item("Rotate Board 90\u00b0", 32792), Item("Show mov", 32795, true),
            Menu("game style", {Item("kamikaze", 32807), Item("calculator", 32801),
                                Item("normal", 32802, true), Item("aggressor", 32803)})}),
      Menu("Help", {Item("Help", 57670), Line(), Item("About", 32790)}),
  };
  ExpectSameMenu(driver::MenuBar(*window), expected, "");
}

TEST_F(MainWindowTest, PutsHelpAtTheRightEndOfTheMenuBar) {
  const platform::Rect options = driver::MenuTitleRect(*window, "Options");
  const platform::Rect help = driver::MenuTitleRect(*window, "Help");
  EXPECT_GT(help.left, options.right + 100);
  EXPECT_GT(help.right, window->GetWindowRect().Width() - 20);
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
  EXPECT_LE(bar.bottom, window->GetWindowRect().Height());
}

TEST_F(MainWindowTest, MeasuresTheWindowOnceAndDrawsSquaresOf50) {
  const platform::Rect frame = window->GetWindowRect();
  EXPECT_EQ(boardGeometry.initialWidth, frame.Width());
  EXPECT_EQ(boardGeometry.heightExtra, frame.Height() - frame.Width());
  EXPECT_EQ(boardGeometry.squareSize, 50);
  EXPECT_EQ(boardGeometry.pieceInset, 6);
  EXPECT_EQ(boardGeometry.markerInset, 16);
}

TEST_F(MainWindowTest, StartsWithTheDefaultSettingsAndOneHistoryNode) {
  EXPECT_EQ(gameState.sideToMove, 0);
  EXPECT_EQ(gameState.isHuman[0], 1);
  EXPECT_EQ(gameState.isHuman[1], 0);
  EXPECT_EQ(gameState.level, 3);
  EXPECT_EQ(gameState.showTargets, 1);
  EXPECT_EQ(gameState.styleValue[0], 4);
  EXPECT_EQ(gameState.styleValue[1], 6);
  EXPECT_EQ(gameState.captureValue[0], 6);
  EXPECT_EQ(gameState.captureValue[1], 4);
  EXPECT_EQ(gameState.pieceSelected, 0);
  EXPECT_EQ(LayoutOf(gameState.position), NormalLayout);
  ASSERT_NE(gameState.historyCursor, nullptr);
  EXPECT_EQ(FirstNode(), gameState.historyCursor);
  EXPECT_EQ(gameState.historyCursor->next, nullptr);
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

// Each way of closing ends the modal run without a question.
struct EndingCase {
  const char* name;
  void (*close)(platform::Dialog&);
  int result;
};

class EndingTheWindowTest : public GameWindowTest,
                            public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EndingTheWindowTest, EndsTheModalRunWithoutAQuestion) {
  window.reset();
  CGameDlg modal;
  const EndingCase& ending = GetParam();
  const int result = driver::RunModalWith(modal, [&] { ending.close(modal); });
  EXPECT_EQ(result, ending.result);
  EXPECT_FALSE(driver::IsShown(modal));
  EXPECT_TRUE(messages.requests.empty());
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
