// The screenshot of the metainfo: the real window, offscreen, at its first size, with a
// white piece selected and its moves marked. `res/make_screenshot` copies it into res/.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/legal_moves.h"
#include "platform/chart_window.h"
#include "platform/test_driver.h"
#include "ui/analysis_view.h"
#include "ui/commands.h"
#include "ui/game_window.h"

namespace loa::testing {
namespace {

namespace driver = platform::testing;

TEST(WindowScreenshotTest, ShowsTheWindowWithASelectedPiece) {
  GameWindow window;
  driver::Open(window);
  driver::Click(window, platform::Point{125, 25});  // a white piece of the top row
  const platform::Image shown = driver::ShownWindow(window);
  const platform::Rect frame = window.ScreenRect();
  EXPECT_EQ(shown.width % frame.Width(), 0);
  EXPECT_EQ(shown.width / frame.Width(), shown.height / frame.Height());
  EXPECT_TRUE(driver::SavePng(shown, LOA_BUILD_DIR "/res/tests/screenshot.png"));
}

void Paste(platform::Image& canvas, const platform::Image& picture, int left, int top) {
  for (int y = 0; y < picture.height && top + y < canvas.height; ++y)
    for (int x = 0; x < picture.width && left + x < canvas.width; ++x)
      canvas.pixels[static_cast<std::size_t>((top + y) * canvas.width + left + x)] =
          picture.At(x, y);
}

// The picture of docs/screenshots/analysis.png: two games in the move list, the second
// analysed, its values beside the moves and in the graph beneath the window.
TEST(WindowScreenshotTest, ShowsTheAnalysisInTheMoveListAndItsGraph) {
  GameWindow window;
  driver::Open(window);
  driver::ChooseMenuItem(window, commands::Player(Colour::Black, true));
  const auto click = [&](int column, int row) {
    driver::Click(window, platform::Point{column * 50 - 25, row * 50 - 25});
  };
  click(2, 1), click(2, 3);  // b8-b6
  click(1, 2), click(3, 2);  // a7-c7
  driver::ChooseMenuItem(window, commands::NewGame(0));
  // Moves of the rules' own list, spread over it, so that the game is one that is played.
  for (int ply = 0; ply < 12; ++ply) {
    Game& game = window.CurrentGame();
    const MoveList legal = LegalMoves(game.CurrentPosition(), game.SideToMove());
    const Move& move = legal[(ply * 7 + 3) % legal.size()];
    click(move.from.x + 1, move.from.y + 1), click(move.to.x + 1, move.to.y + 1);
  }
  driver::ChooseMenuItem(window, commands::kMoveList);
  GameAnalysis& analysis = window.AnalysisState();
  analysis.budget = SearchLimits{};
  analysis.budget.nodes = 200000;
  analysis.budget.threads = 1;
  driver::ChooseMenuItem(window, commands::kAnalyseGame);
  while (analysis.running) {
    driver::ProcessEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const platform::Image main = driver::ShownWindow(window);
  const platform::Image table = driver::ShownTable(window.MoveList());
  const platform::Image chart = driver::ReadChart(analysis.chart).pixels;
  constexpr int kGap = 8;
  platform::Image canvas;
  canvas.width = std::max(main.width, chart.width) + kGap + table.width;
  canvas.height = std::max(main.height + kGap + chart.height, table.height);
  canvas.pixels.assign(static_cast<std::size_t>(canvas.width * canvas.height),
                       platform::Rgb(200, 200, 200));
  Paste(canvas, main, 0, 0);
  Paste(canvas, chart, 0, main.height + kGap);
  Paste(canvas, table, std::max(main.width, chart.width) + kGap, 0);
  EXPECT_EQ(analysis.analysis.Results().size(), 13u);
  EXPECT_TRUE(driver::SavePng(canvas, LOA_BUILD_DIR "/res/tests/analysis-screenshot.png"));
}

}  // namespace
}  // namespace loa::testing
