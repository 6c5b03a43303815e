// "Analyse position" in the player's view through the real window: the Master's best
// lines of the position shown, deepening, following the steps through the game, and
// stopped at once by whatever changes the game; and the game's graph in the panel.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/legal_moves.h"
#include "platform/chart_picture.h"
#include "platform/test_driver.h"
#include "record/notation.h"
#include "testing/positions.h"
#include "ui/analysis_view.h"
#include "ui/commands.h"
#include "ui/position_lines.h"
#include "ui/tests/game_window_fixture.h"

namespace loa::testing {
namespace {

namespace driver = platform::testing;

class PositionAnalysisTest : public GameWindowTest {
 public:
  // What the steps and changes of the game do, each case being one of them.
  using GameWindowTest::Choose;
  void ClickMove(const Move& move) {
    ClickSquare(move.from.x + 1, move.from.y + 1);
    ClickSquare(move.to.x + 1, move.to.y + 1);
  }

  void ClickPanelCell(platform::TableCell cell) {
    const std::optional<platform::Rect> rect =
        PanelCellRect(window->PanelRect(), window->Panel().moves, cell);
    ASSERT_TRUE(rect);
    ClickAt((rect->left + rect->right) / 2, (rect->top + rect->bottom) / 2);
  }

 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    Choose(commands::kPlayerView);
    ASSERT_TRUE(window->InPlayerView());
    PlayBothColoursByHand();
  }

  ShownPositionAnalysis& state() { return window->PositionAnalysisState(); }
  std::vector<std::string> Lines() const { return window->Panel().analysisLines; }

  // Held to a depth, so that the lines it ends with are always the same.
  void AnalyseToDepth(int depth) {
    state().limits = PositionAnalysisLimits{};
    state().limits.depth = depth;
    Choose(commands::kAnalysePosition);
  }

  // Until the analysis has reached its depth and its last lines have reached the panel.
  void WaitForTheLines() {
    while (state().worker.Running()) Pump();
    driver::ProcessEvents();
  }

  void WaitForAnyLines() {
    while (!state().lines) Pump();
  }

  void PlayTwoMoves() {
    ClickMove(LegalMoves(game().CurrentPosition(), Colour::White)[0]);
    ClickMove(LegalMoves(game().CurrentPosition(), Colour::Black)[0]);
  }

  platform::Rect Area(platform::Rect PanelAreas::*part) const {
    return PanelAreasOf(window->PanelRect()).*part;
  }

  // The lines the Master finds of the position shown, analysed apart from the window.
  std::vector<AnalysedLine> LinesOfTheShownPosition(int depth) {
    PositionAnalysis analysis(std::size_t{1} << 20);
    std::vector<AnalysedLine> last;
    PositionAnalysisLimits limits;
    limits.depth = depth;
    analysis.Start(game().CurrentPosition(), game().SideToMove(), limits,
                   [&](const PositionLines& lines) { last = lines.lines; });
    while (analysis.Running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    analysis.Stop();
    return last;
  }

  // The analysis is of the position shown, with the lines of that position to the depth.
  void ExpectLinesOfTheShownPosition(int depth) {
    WaitForTheLines();
    const std::vector<AnalysedLine> expected = LinesOfTheShownPosition(depth);
    ASSERT_TRUE(state().lines);
    ASSERT_EQ(state().lines->lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
      EXPECT_EQ(state().lines->lines[i].line, expected[i].line) << i;
    EXPECT_EQ(Lines().front(), "Analysis at depth " + std::to_string(depth));
  }
};

int CountOther(const platform::Image& image, const platform::Rect& area, platform::Colour colour) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) count += image.At(x, y) != colour;
  return count;
}

constexpr platform::Colour kPanelBackground = platform::Rgb(250, 250, 248);

TEST_F(PositionAnalysisTest, ShowsTheThreeBestLinesAndTheirValuesAtTheDepthReached) {
  const platform::Rect area = Area(&PanelAreas::analysisLines);
  EXPECT_EQ(CountOther(Drawn(), area, kPanelBackground), 0);
  AnalyseToDepth(3);
  EXPECT_TRUE(MenuItemChecked(commands::kAnalysePosition));
  // A first depth may have come back while the command returned.
  ASSERT_FALSE(Lines().empty());
  EXPECT_TRUE(Lines().front() == "Analysis: searching" ||
              Lines().front().starts_with("Analysis at depth "))
      << Lines().front();
  ExpectLinesOfTheShownPosition(3);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  for (std::size_t i = 0; i < 3; ++i) {
    const AnalysedLine& line = state().lines->lines[i];
    const std::string first = notation::MoveText(line.line.front());
    // White's value as the move list words it, then the line, its move first.
    EXPECT_NE(lines[i + 1].find(" " + first), std::string::npos) << lines[i + 1];
    EXPECT_TRUE(lines[i + 1].starts_with("+") || lines[i + 1].starts_with("-") ||
                lines[i + 1].starts_with("0.0"))
        << lines[i + 1];
  }
  EXPECT_GT(CountOther(Drawn(), area, kPanelBackground), 200);
  EXPECT_EQ(game().Record().LastPlace(), 0) << "the analysis plays no move";
}

// Unlimited, the analysis goes deeper and the panel follows it, while the window goes on
// answering: a piece is picked up meanwhile.
TEST_F(PositionAnalysisTest, TheLinesAreUpdatedAsTheSearchDeepens) {
  state().limits = PositionAnalysisLimits{};
  Choose(commands::kAnalysePosition);
  WaitForAnyLines();
  const int first = state().lines->depth;
  const std::string heading = Lines().front();
  while (state().lines->depth <= first) Pump();
  EXPECT_NE(Lines().front(), heading);
  ClickSquare(2, 8);
  EXPECT_TRUE(selection().pieceSelected);
  EXPECT_TRUE(state().worker.Running());
  Choose(commands::kAnalysePosition);
  EXPECT_FALSE(state().worker.Running());
  EXPECT_TRUE(Lines().empty());
  EXPECT_FALSE(MenuItemChecked(commands::kAnalysePosition));
}

struct Step {
  const char* name;
  std::function<void(PositionAnalysisTest&)> take;
  int cursor;  // where the step leaves the game's cursor
};

class StepsThroughTheGame : public PositionAnalysisTest,
                            public ::testing::WithParamInterface<Step> {};

TEST_P(StepsThroughTheGame, TheAnalysisMovesToThePositionShown) {
  PlayTwoMoves();
  AnalyseToDepth(2);
  ExpectLinesOfTheShownPosition(2);
  const std::vector<std::string> before = Lines();
  GetParam().take(*this);
  ASSERT_EQ(game().Record().CursorPlace(), GetParam().cursor);
  // The new position's search may already have reported a depth, but the old lines are
  // gone the moment the step is taken.
  EXPECT_NE(Lines(), before);
  ExpectLinesOfTheShownPosition(2);
  EXPECT_TRUE(MenuItemChecked(commands::kAnalysePosition));
  EXPECT_EQ(game().Record().LastPlace(), 2) << "nothing changes the game";
}

INSTANTIATE_TEST_SUITE_P(
    PositionAnalysisTest, StepsThroughTheGame,
    ::testing::Values(Step{"TakeBack",
                           [](PositionAnalysisTest& t) { t.Choose(commands::kTakeBack); }, 1},
                      Step{"TakeBackTwiceThenReplay",
                           [](PositionAnalysisTest& t) {
                             t.Choose(commands::kTakeBack);
                             t.Choose(commands::kTakeBack);
                             t.Choose(commands::kReplay);
                           },
                           1},
                      Step{"MoveListChoice",
                           [](PositionAnalysisTest& t) {
                             t.ClickPanelCell(platform::TableCell{1, 0});
                           },
                           1}),
    [](const ::testing::TestParamInfo<Step>& info) { return std::string(info.param.name); });

struct Stopper {
  const char* name;
  std::function<void(PositionAnalysisTest&)> make;
};

class WhatStopsIt : public PositionAnalysisTest, public ::testing::WithParamInterface<Stopper> {};

// Unlimited, the analysis would run on: a change of the game, or of the view, stops it before the
// command returns, and no lines of the old position come afterwards.
TEST_P(WhatStopsIt, StopTheAnalysisAtOnce) {
  state().limits = PositionAnalysisLimits{};
  Choose(commands::kAnalysePosition);
  WaitForAnyLines();
  GetParam().make(*this);
  EXPECT_FALSE(state().worker.Running());
  EXPECT_TRUE(Lines().empty());
  EXPECT_FALSE(MenuItemChecked(commands::kAnalysePosition));
  const int last = game().Record().LastPlace();
  for (int i = 0; i < 30; ++i) Pump();
  EXPECT_TRUE(Lines().empty());
  EXPECT_FALSE(state().lines);
  EXPECT_EQ(game().Record().LastPlace(), last) << "the analysis plays no move";
}

INSTANTIATE_TEST_SUITE_P(
    PositionAnalysisTest, WhatStopsIt,
    ::testing::Values(
        Stopper{"AMove",
                [](PositionAnalysisTest& t) {
                  t.ClickMove(LegalMoves(game().CurrentPosition(), Colour::White)[0]);
                }},
        Stopper{"AMoveBeforeTheComputersTurn",
                [](PositionAnalysisTest& t) {
                  t.Choose(commands::Player(Colour::Black, false));
                  t.ClickMove(LegalMoves(game().CurrentPosition(), Colour::White)[0]);
                  EXPECT_EQ(game().Record().LastPlace(), 2) << "the computer replied";
                }},
        Stopper{"NewGame", [](PositionAnalysisTest& t) { t.Choose(commands::NewGame(1)); }},
        Stopper{"LoadGame", [](PositionAnalysisTest& t) { t.Choose(commands::kLoadGame); }},
        Stopper{"SetUpPosition",
                [](PositionAnalysisTest& t) { t.Choose(commands::kSetUpPosition); }},
        Stopper{"LeavingThePlayersView",
                [](PositionAnalysisTest& t) { t.Choose(commands::kPlayerView); }}),
    [](const ::testing::TestParamInfo<Stopper>& info) { return std::string(info.param.name); });

TEST_F(PositionAnalysisTest, TheSpecifiedViewLeavesTheItemAlone) {
  Choose(commands::kPlayerView);
  ASSERT_FALSE(window->InPlayerView());
  Choose(commands::kAnalysePosition);
  EXPECT_FALSE(MenuItemChecked(commands::kAnalysePosition));
  EXPECT_FALSE(state().worker.Running());
}

// The game's graph in the panel, as in the Analysis window: the game of a blunder, white
// throwing its win away with a8-b8 and black joining its pieces.
class PanelGraphTest : public PositionAnalysisTest {
 protected:
  void AnalyseTheBlunder() {
    PlayTheBlunder();
    AnalyseTheGame();
    ASSERT_TRUE(window->Panel().graph);
    ASSERT_EQ(window->Panel().graph->points.size(), 3u);
  }

  platform::Point Column(int index) const {
    return platform::ChartColumnCentre(Area(&PanelAreas::graph), *window->Panel().graph, index);
  }
};

int Count(const platform::Image& image, const platform::Rect& area, platform::Colour colour) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) count += image.At(x, y) == colour;
  return count;
}

TEST_F(PanelGraphTest, NoValuesNoGraph) {
  EXPECT_FALSE(window->Panel().graph);
  EXPECT_EQ(Count(Drawn(), Area(&PanelAreas::graph), platform::kChartBackground), 0);
}

TEST_F(PanelGraphTest, ThePanelDrawsTheGraphWithTheShownMoveAndTheMistake) {
  AnalyseTheBlunder();
  const platform::Rect area = Area(&PanelAreas::graph);
  const platform::Image drawn = Drawn();
  EXPECT_GT(Count(drawn, area, platform::kChartBackground), area.Width() * area.Height() / 4);
  EXPECT_GT(Count(drawn, area, platform::kChartHighlight), 20);
  EXPECT_GT(Count(drawn, area, platform::kChartFlag), 10);
  EXPECT_EQ(window->Panel().graph->highlighted, 2);
  EXPECT_EQ(window->Panel().graph->labels.valueTitle, "White's value");
}

TEST_F(PanelGraphTest, ThePointerNamesTheMoveAndAClickGoesToIt) {
  AnalyseTheBlunder();
  const platform::Rect area = Area(&PanelAreas::graph);
  const platform::Image before = Drawn();
  driver::MovePointer(*window, Column(1));
  EXPECT_EQ(window->Panel().graph->hovered, 1);
  const platform::ChartPicture picture = platform::ChartPictureOf(area, *window->Panel().graph);
  bool captioned = false;
  for (const platform::ChartPicture::Text& text : picture.texts)
    captioned |= text.text == "1. a8-b8: -#1 ?";
  EXPECT_TRUE(captioned);
  EXPECT_NE(CountOther(Drawn(), area, platform::kChartBackground),
            CountOther(before, area, platform::kChartBackground));
  ClickAt(Column(0).x, Column(0).y);
  EXPECT_EQ(game().Record().CursorPlace(), 1);
  EXPECT_EQ(window->Panel().graph->highlighted, 0);
  EXPECT_EQ(game().Record().LastPlace(), 3);
}

}  // namespace
}  // namespace loa::testing
