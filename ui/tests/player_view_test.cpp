// The player's view through the real window: chosen from the Options menu or the
// program's arguments, a board that follows the window's size beside a panel with the
// game's state and its moves, and the specified window given back exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/legal_moves.h"
#include "platform/test_driver.h"
#include "testing/temporary_folder.h"
#include "ui/analysis_view.h"
#include "ui/commands.h"
#include "ui/pictures.h"
#include "ui/position_lines.h"
#include "ui/start_options.h"
#include "ui/tests/game_window_fixture.h"

namespace loa::testing {
namespace {

namespace driver = platform::testing;

class PlayerViewTest : public GameWindowTest {
 protected:
  void SwitchOn() {
    Choose(commands::kPlayerView);
    ASSERT_TRUE(window->InPlayerView());
  }

  // The layout that the window's client area and panel width call for.
  PlayerLayout Expected() const {
    return PlayerLayoutOf(window->ClientRect(), window->PanelRect().Width());
  }

  TemporaryFolder folder{"loa-ui-player-view-"};

  std::vector<std::string> State() const { return window->Panel().state; }

  void ClickPanelCell(platform::TableCell cell) {
    const std::optional<platform::Rect> rect =
        PanelCellRect(window->PanelRect(), window->Panel().moves, cell);
    ASSERT_TRUE(rect);
    ClickAt((rect->left + rect->right) / 2, (rect->top + rect->bottom) / 2);
  }
};

bool SameImage(const platform::Image& a, const platform::Image& b) {
  return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// Where two pictures of one size differ: the rectangle around the pixels that do.
std::string Difference(const platform::Image& a, const platform::Image& b) {
  if (a.width != b.width || a.height != b.height) return "the sizes differ";
  platform::Rect around{a.width, a.height, 0, 0};
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (a.At(x, y) == b.At(x, y)) continue;
      around = platform::Rect{std::min(around.left, x), std::min(around.top, y),
                              std::max(around.right, x + 1), std::max(around.bottom, y + 1)};
    }
  }
  return "differing pixels from (" + std::to_string(around.left) + ", " +
         std::to_string(around.top) + ") to (" + std::to_string(around.right) + ", " +
         std::to_string(around.bottom) + ")";
}

TEST_F(PlayerViewTest, TheMenuItemIsCheckedWhileTheViewIsOn) {
  EXPECT_FALSE(MenuItemChecked(commands::kPlayerView));
  SwitchOn();
  EXPECT_TRUE(MenuItemChecked(commands::kPlayerView));
  Choose(commands::kPlayerView);
  EXPECT_FALSE(window->InPlayerView());
  EXPECT_FALSE(MenuItemChecked(commands::kPlayerView));
}

TEST_F(PlayerViewTest, TheBoardFollowsTheWindowSquareBesideThePanel) {
  SwitchOn();
  struct Case {
    int width;
    int height;
  };
  for (const Case c : {Case{1280, 800}, Case{700, 500}, Case{1000, 1000}, Case{500, 900}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    driver::Resize(*window, c.width, c.height);
    const PlayerLayout expected = Expected();
    EXPECT_EQ(geometry().squareSize, expected.squareSize);
    EXPECT_EQ(geometry().origin.x, expected.origin.x);
    EXPECT_EQ(geometry().origin.y, expected.origin.y);
    const int side = std::min(window->ClientRect().Width() - window->PanelRect().Width(),
                              window->ClientRect().Height());
    EXPECT_GE(8 * geometry().squareSize + 2 * expected.margin, side - 8);
    EXPECT_LE(expected.board.right, window->PanelRect().left);
  }
  driver::Resize(*window, 1280, 800);
  EXPECT_GT(8 * geometry().squareSize, 400) << "the board grows past the specified window's";
  driver::Maximise(*window);
  EXPECT_EQ(geometry().squareSize, Expected().squareSize);
}

// The squares show the board picture made at their size, not the 400-pixel one.
TEST_F(PlayerViewTest, TheBoardIsDrawnAtItsOwnSize) {
  SwitchOn();
  driver::Resize(*window, 1280, 800);
  const int s = geometry().squareSize;
  ASSERT_GT(s, kTileSize);
  const platform::Image picture =
      driver::PixelsOf(platform::LoadBitmapFromProgram(pictures::kBoard).Scaled(8 * s, 8 * s));
  const platform::Rect empty = Square(4, 4);
  EXPECT_TRUE(SameAsPicture(Drawn(), empty, picture, -geometry().origin.x, -geometry().origin.y));
}

TEST_F(PlayerViewTest, TheSpecifiedViewNeverShowsMoreThan400PixelsOfBoard) {
  const platform::Rect frame = window->ScreenRect();
  for (const bool afterThePlayersView : {false, true}) {
    if (afterThePlayersView) {
      SwitchOn();
      driver::Resize(*window, 1200, 900);
      Choose(commands::kPlayerView);
    }
    driver::Resize(*window, 1200, 1000);
    EXPECT_EQ(8 * geometry().squareSize, 400);
    EXPECT_EQ(geometry().origin.x, 0);
    driver::Resize(*window, frame.Width(), frame.Height());
  }
}

// The window as it was, whether the player's view was made larger or maximised.
TEST_F(PlayerViewTest, SwitchingBackGivesTheSpecifiedWindowBackPixelForPixel) {
  PlayBothColoursByHand();
  ClickMove(LegalMoves(game().CurrentPosition(), Colour::White)[0]);
  Choose(commands::kCoordinates);
  const platform::Rect frame = window->ScreenRect();
  // The screen shows a repaint once the window system has had its events.
  window->RepaintBoard();
  driver::ProcessEvents();
  const platform::Image before = driver::ShownWindow(*window);
  const std::vector<HistoryStep> steps(game().Record().Steps().begin(),
                                       game().Record().Steps().end());
  const std::vector<std::function<void()>> changes = {[&] { driver::Resize(*window, 1100, 750); },
                                                      [&] { driver::Maximise(*window); }};
  for (const std::function<void()>& change : changes) {
    SwitchOn();
    change();
    EXPECT_FALSE(SameImage(before, driver::ShownWindow(*window)));
    Choose(commands::kPlayerView);
    EXPECT_EQ(window->ScreenRect().Width(), frame.Width());
    EXPECT_EQ(window->ScreenRect().Height(), frame.Height());
    window->RepaintBoard();
    driver::ProcessEvents();
    const platform::Image after = driver::ShownWindow(*window);
    EXPECT_TRUE(SameImage(after, before)) << Difference(after, before);
  }
  EXPECT_EQ(game().Record().Steps().size(), steps.size()) << "the game did not change";
  EXPECT_TRUE(std::equal(std::begin(game().CurrentPosition().cells),
                         std::end(game().CurrentPosition().cells),
                         std::begin(steps.back().position.cells)));
}

TEST_F(PlayerViewTest, ThePanelTellsWhoPlaysAndWhoseTurnItIs) {
  SwitchOn();
  EXPECT_EQ(State(), (std::vector<std::string>{"White: person", "Black: computer, level 3",
                                               "White to move"}));
  Choose(commands::Player(Colour::White, false));
  Choose(commands::Level(5));
  Choose(commands::Player(Colour::Black, true));
  EXPECT_EQ(State(), (std::vector<std::string>{"White: computer, level 5", "Black: person",
                                               "White to move"}));
  Choose(commands::MasterLevel(1));
  EXPECT_EQ(State().front(), "White: Master (10 seconds a move)");
}

TEST_F(PlayerViewTest, ThePanelTellsAWin) {
  SwitchOn();
  PlayBothColoursByHand();
  // White's two pieces join with c7-b7; black's are apart.
  StartFrom(BoardFromRows({"10000000", "00100000", "00000000", "00000000", "20000000", "00000000",
                           "00000002", "00000000"}));
  ClickSquare(3, 2);
  ClickSquare(2, 2);
  EXPECT_EQ(State().back(), "White has won");
}

TEST_F(PlayerViewTest, ThePanelTellsAProvenWin) {
  StartFrom(BoardFromRows({"10002002", "00000000", "00000000", "10000002", "00200200", "00000000",
                           "10000000", "00002002"}));
  SwitchOn();
  Choose(commands::Player(Colour::White, false));
  ChooseMaster(0, 20000);
  ClickSquare(5, 5);
  ASSERT_EQ(Side(), 1);
  EXPECT_EQ(State().back(), "White wins in 2");
}

// While the Master thinks, the panel names the thinker and, once its search has
// completed a depth, the depth, the value and the best line; the lines go with the think.
TEST_F(PlayerViewTest, ThePanelFollowsTheComputersThink) {
  SwitchOn();
  ChooseMaster(0, 0);
  std::vector<std::string> seen;
  std::function<void()> duringTheSearch = [&] {
    if (State().size() < 6) {
      driver::RunSoon(duringTheSearch);
      return;
    }
    seen = State();
  };
  const Move move = LegalMoves(game().CurrentPosition(), Colour::White)[0];
  ClickSquare(move.from.x + 1, move.from.y + 1);
  driver::RunSoon(duringTheSearch);
  ClickSquare(move.to.x + 1, move.to.y + 1);
  driver::ProcessEvents();
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen[2], "Black to move");
  EXPECT_EQ(seen[3], "Black is thinking");
  EXPECT_EQ(seen[4].rfind("Depth ", 0), 0u) << seen[4];
  EXPECT_NE(seen[4].find(", value "), std::string::npos) << seen[4];
  EXPECT_EQ(seen[5].rfind("Best line: ", 0), 0u) << seen[5];
  EXPECT_EQ(State().size(), 3u);
  EXPECT_EQ(State().back(), "White to move");
}

TEST_F(PlayerViewTest, ThePanelShowsTheMovesAndAClickGoesToOne) {
  SwitchOn();
  PlayBothColoursByHand();
  ClickMove(LegalMoves(game().CurrentPosition(), Colour::White)[0]);
  ClickMove(LegalMoves(game().CurrentPosition(), Colour::Black)[0]);
  const MoveListTable& moves = window->Panel().moves;
  ASSERT_EQ(moves.rows.size(), 2u);
  EXPECT_TRUE(moves.rows[0].heading);
  EXPECT_EQ(moves.rows[1].label, "1.");
  ASSERT_TRUE(moves.highlighted);
  EXPECT_EQ(*moves.highlighted, (platform::TableCell{1, 1}));
  const platform::Image before = Drawn();
  ClickPanelCell(platform::TableCell{1, 0});
  EXPECT_EQ(game().Record().CursorPlace(), 1);
  EXPECT_EQ(*window->Panel().moves.highlighted, (platform::TableCell{1, 0}));
  EXPECT_FALSE(SameImage(before, Drawn())) << "the board and the panel show the move";
}

// The coordinates' margin is no part of the squares: a click there selects nothing.
TEST_F(PlayerViewTest, AClickInTheMarginSelectsNoPiece) {
  SwitchOn();
  const platform::Rect b1 = Square(2, 8);
  ClickAt((b1.left + b1.right) / 2, b1.bottom + Expected().margin / 2);
  EXPECT_FALSE(selection().pieceSelected);
  ClickSquare(2, 8);
  EXPECT_TRUE(selection().pieceSelected);
}

TEST_F(PlayerViewTest, DraggingThePanelsEdgeChangesItsWidth) {
  SwitchOn();
  driver::Resize(*window, 1200, 700);
  const platform::Rect panel = window->PanelRect();
  const int square = geometry().squareSize;
  const int y = (panel.top + panel.bottom) / 2;
  driver::Drag(*window, platform::Point{panel.left, y}, platform::Point{panel.left - 150, y});
  EXPECT_EQ(window->PanelRect().Width(), panel.Width() + 150);
  EXPECT_LE(geometry().squareSize, square);
  EXPECT_EQ(geometry().squareSize, Expected().squareSize);
}

// The row of the specified view gives way to the panel: the board and the panel take
// the window down to its bottom edge, at the view's first size and at any other.
TEST_F(PlayerViewTest, TheBoardAndThePanelReachTheWindowsBottomEdge) {
  const int specifiedBottom = driver::ClientAreaRect(*window).bottom;
  EXPECT_LT(specifiedBottom, driver::ShownWindow(*window).height);
  SwitchOn();
  EXPECT_EQ(driver::ClientAreaRect(*window).bottom, driver::ShownWindow(*window).height);
  driver::Resize(*window, 1000, 700);
  EXPECT_EQ(driver::ClientAreaRect(*window).bottom, driver::ShownWindow(*window).height);
  EXPECT_EQ(window->PanelRect().bottom, window->ClientRect().bottom);
  Choose(commands::kPlayerView);
  EXPECT_EQ(driver::ClientAreaRect(*window).bottom, specifiedBottom);
}

// The view at 1280 x 800, or its device pixels at the screen's scale, in a game under
// way: its state, its moves with their values, the game's graph and the best lines of the
// position shown, written into the folder that LOA_SCREENSHOTS names, else into a
// temporary one.
TEST_F(PlayerViewTest, Screenshot) {
  SwitchOn();
  // Wholly on the screen, whose pixels are those of the picture.
  const platform::Rect screen = driver::AvailableScreenArea(*window);
  driver::MoveDialog(*window, platform::Point{screen.left, screen.top});
  driver::Resize(*window, 1280, 800);
  PlayBothColoursByHand();
  // Moves of the rules' own list, spread over it, so that the game is one that is played.
  for (int ply = 0; ply < 12; ++ply) {
    const MoveList legal = LegalMoves(game().CurrentPosition(), game().SideToMove());
    ClickMove(legal[(ply * 7 + 3) % legal.size()]);
  }
  AnalyseTheGame();
  ShownPositionAnalysis& lines = window->PositionAnalysisState();
  lines.limits = PositionAnalysisLimits{};
  lines.limits.depth = 4;
  Choose(commands::kAnalysePosition);
  while (lines.worker.Running()) Pump();
  driver::ProcessEvents();
  ASSERT_TRUE(window->Panel().graph);
  ASSERT_EQ(window->Panel().analysisLines.front(), "Analysis at depth 4");
  const char* screenshots = std::getenv("LOA_SCREENSHOTS");
  const std::string path = screenshots != nullptr
                               ? (std::filesystem::path(screenshots) / "player-view.png").string()
                               : folder.PathOf("player-view.png");
  EXPECT_TRUE(driver::SavePng(driver::ShownWindow(*window), path)) << path;
}

TEST(StartOptionsTest, ReadsTheViewAndTheFile) {
  struct Case {
    std::vector<std::string> arguments;
    WindowView view;
    std::optional<std::string> file;
  };
  const std::vector<Case> cases = {
      {{}, WindowView::Specified, std::nullopt},
      {{"game.sgf"}, WindowView::Specified, "game.sgf"},
      {{"--view", "player"}, WindowView::Player, std::nullopt},
      {{"--view", "player", "game.loa"}, WindowView::Player, "game.loa"},
  };
  for (const Case& c : cases) {
    const StartOptions options = StartOptionsOf(c.arguments);
    EXPECT_EQ(options.view, c.view);
    EXPECT_EQ(options.file, c.file);
  }
}

TEST(PlayerViewStartTest, TheArgumentOpensTheWindowInThePlayersView) {
  GameWindow window(std::nullopt, WindowView::Player);
  driver::Open(window);
  EXPECT_TRUE(window.InPlayerView());
  EXPECT_GT(window.ClientRect().Width(), 8 * kTileSize);
  EXPECT_EQ(window.Panel().state.size(), 3u);
}

}  // namespace
}  // namespace loa::testing
