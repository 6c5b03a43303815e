// The analysis of the game shown: the evaluations in the move list and the graph.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "platform/chart_window.h"
#include "platform/test_driver.h"
#include "record/game_file.h"
#include "testing/positions.h"
#include "testing/temporary_folder.h"
#include "ui/analysis_view.h"
#include "ui/commands.h"
#include "ui/tests/game_window_fixture.h"
#include "ui/window_title.h"

namespace loa::testing {
namespace {

namespace driver = platform::testing;

class AnalysisTest : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    // A fixed number of nodes on one thread: the same game always gets the same values.
    state().budget = SearchLimits{};
    state().budget.nodes = 20000;
    state().budget.threads = 1;
  }

  GameAnalysis& state() { return window->AnalysisState(); }

  void WaitForTheAnalysis() {
    while (state().running) {
      driver::ProcessEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Plays and analyses the blunder and saves it through the Save As dialog; the file's path.
  std::string SaveTheAnalysedBlunder() {
    PlayTheBlunder();
    Choose(commands::kAnalyseGame);
    WaitForTheAnalysis();
    const std::string path = folder_.PathOf("analysed.sgf");
    files.answers.push_back(path);
    Choose(commands::kSaveGame);
    return path;
  }

  driver::ChartSeen Chart() { return driver::ReadChart(state().chart); }

  // Writes the text as a file in the test's folder; its path.
  std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = folder_.PathOf(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // The colour in the middle of the value's column, of count columns, a quarter of the
  // height from the top or from the bottom.
  platform::Colour ColumnColour(int count, int index, bool top) {
    const driver::ChartSeen seen = Chart();
    const platform::Point centre =
        platform::ChartColumnCentre(seen.pixels.width, seen.pixels.height, count, index);
    return seen.pixels.At(centre.x - 2, top ? seen.pixels.height / 4 : seen.pixels.height * 3 / 4);
  }

 private:
  const TemporaryFolder folder_{"loa-analysis"};
};

TEST_F(AnalysisTest, ShowsEachMovesValueAndMarksTheMistakeInTheMoveListAndTheGraph) {
  PlayTheBlunder();
  Choose(commands::kMoveList);
  Choose(commands::kAnalyseGame);
  EXPECT_TRUE(state().chart.IsShown());
  WaitForTheAnalysis();
  const driver::TableSeen table = driver::ReadTable(window->MoveList());
  // The heading of the set-up position, then white's and black's moves.
  ASSERT_GE(table.rows.size(), 2u);
  const platform::TableRow& moves = table.rows.back();
  ASSERT_EQ(moves.cells.size(), 2u);
  EXPECT_EQ(moves.cells[0], "a8-b8 -#1 ?");
  EXPECT_EQ(moves.cells[1], "h3-g2 0-1");
  EXPECT_EQ(Chart().title, "Analysis");
  EXPECT_FALSE(window->IsMenuItemChecked(commands::kAnalyseGame));
  // White's win in hand at the top edge; then black's, the game won, at the bottom.
  EXPECT_EQ(ColumnColour(3, 0, true), platform::kChartTopDecided);
  EXPECT_EQ(ColumnColour(3, 0, false), platform::kChartBackground);
  for (const int index : {1, 2}) {
    EXPECT_EQ(ColumnColour(3, index, false), platform::kChartBottomDecided) << index;
    EXPECT_EQ(ColumnColour(3, index, true), platform::kChartBackground) << index;
  }
}

TEST_F(AnalysisTest, TheMoveListAndTheGraphShowTheProgramsIcon) {
  Choose(commands::kMoveList);
  Choose(commands::kAnalysisGraph);
  ASSERT_TRUE(state().chart.IsShown());
  EXPECT_TRUE(driver::ReadTable(window->MoveList()).hasIcon);
  EXPECT_TRUE(Chart().hasIcon);
}

TEST_F(AnalysisTest, ClickingTheGraphGoesToThatMove) {
  PlayTheBlunder();
  Choose(commands::kAnalyseGame);
  WaitForTheAnalysis();
  ASSERT_EQ(state().analysis.Results().size(), 3u);
  driver::ClickChartColumn(state().chart, 1);
  EXPECT_EQ(game().Record().CursorPlace(), 2);
  EXPECT_EQ(Side(), 1);
  driver::ClickChartColumn(state().chart, 0);
  EXPECT_EQ(game().Record().CursorPlace(), 1);
  EXPECT_EQ(Side(), 0);
}

// The pixels of the area that differ from the chart's background.
int DrawnIn(const platform::Image& image, const platform::Rect& area) {
  int drawn = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      drawn += image.At(x, y) != platform::kChartBackground;
  return drawn;
}

int Count(const platform::Image& image, const platform::Rect& area, platform::Colour colour) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) count += image.At(x, y) == colour;
  return count;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// White's values labelled up the left side, the moves' numbers beneath their columns, the
// position shown as a line and the mistake as a square on the curve, in the window of
// its usual size.
TEST_F(AnalysisTest, TheGraphLabelsItsValuesAndMovesAndMarksTheShownMoveAndTheMistake) {
  PlayTheBlunder();
  Choose(commands::kAnalyseGame);
  WaitForTheAnalysis();
  const driver::ChartSeen seen = Chart();
  ASSERT_EQ(seen.pixels.width, 480);
  ASSERT_EQ(seen.pixels.height, 160);
  for (const char* text : {"White's value", "+6.0", "+3.0", "0.0", "-3.0", "-6.0", "Move", "1"})
    EXPECT_TRUE(Has(seen.texts, text)) << text;
  // White's move and black's are both the first: their number stands once.
  EXPECT_EQ(std::count(seen.texts.begin(), seen.texts.end(), "1"), 1);
  ASSERT_EQ(seen.columns.size(), 3u);
  // The labels' letters left of the values, beneath them and above them.
  EXPECT_GT(DrawnIn(seen.pixels, {0, 20, 30, 140}), 40);
  EXPECT_GT(DrawnIn(seen.pixels, {seen.columns[1].x - 10, 146, seen.columns[1].x + 10, 160}), 5);
  EXPECT_GT(DrawnIn(seen.pixels, {0, 0, 120, 16}), 40);
  // The move a8-b8 threw white's win away; black's win that followed is no mistake.
  const auto around = [](platform::Point at) { return platform::Rect{at.x - 4, 0, at.x + 5, 160}; };
  EXPECT_GT(Count(seen.pixels, around(seen.columns[1]), platform::kChartFlag), 20);
  EXPECT_EQ(Count(seen.pixels, around(seen.columns[0]), platform::kChartFlag), 0);
  EXPECT_EQ(Count(seen.pixels, around(seen.columns[2]), platform::kChartFlag), 0);
  // The position shown, the last, is the highlighted one.
  EXPECT_GT(Count(seen.pixels, around(seen.columns[2]), platform::kChartHighlight), 100);
  EXPECT_EQ(Count(seen.pixels, around(seen.columns[0]), platform::kChartHighlight), 0);
}

// The pointer over a column names its move, as the move list numbers it, and its value
// above the curve, until it is over another; a click still goes to the move.
TEST_F(AnalysisTest, ThePointerOverTheGraphNamesTheMoveAndItsValue) {
  PlayTheBlunder();
  Choose(commands::kAnalyseGame);
  WaitForTheAnalysis();
  const platform::Rect caption{200, 0, 476, 16};
  const int before = DrawnIn(Chart().pixels, caption);
  struct Case {
    int column;
    const char* caption;
  };
  for (const Case& c :
       {Case{1, "1. a8-b8: -#1 ?"}, Case{2, "1... h3-g2: 0-1"}, Case{0, "Start: +#1"}}) {
    driver::PointAtChartColumn(state().chart, c.column);
    const driver::ChartSeen seen = Chart();
    EXPECT_TRUE(Has(seen.texts, c.caption)) << c.caption;
    EXPECT_GT(DrawnIn(seen.pixels, caption), before + 40) << c.caption;
  }
  driver::ClickChartColumn(state().chart, 1);
  EXPECT_EQ(game().Record().CursorPlace(), 2);
}

TEST_F(AnalysisTest, PlayGoesOnWhileItRunsAndASecondChoiceStopsIt) {
  PlayBothColoursByHand();
  state().budget = SearchLimits{};  // no limit: only the stop ends a search
  state().budget.threads = 1;
  Choose(commands::kAnalyseGame);
  EXPECT_TRUE(window->IsMenuItemChecked(commands::kAnalyseGame));
  EXPECT_EQ(Chart().title, "Analysis: 0 of 1 positions");
  ClickSquare(2, 1);
  ClickSquare(2, 3);
  EXPECT_EQ(game().Record().CursorPlace(), 1);
  EXPECT_TRUE(state().running);
  Choose(commands::kAnalyseGame);
  WaitForTheAnalysis();
  EXPECT_FALSE(window->IsMenuItemChecked(commands::kAnalyseGame));
  EXPECT_EQ(Chart().title, "Analysis stopped at 0 of 1 positions");
  EXPECT_TRUE(state().analysis.Results().empty());
}

TEST_F(AnalysisTest, AnSgfFileKeepsEachValueAndBestMove) {
  const std::string path = SaveTheAnalysedBlunder();
  const GameFileContents read = ReadGameFile(path);
  ASSERT_TRUE(read.ok()) << read.detail;
  // The history's steps: the first game's start, then the set-up game of three positions.
  ASSERT_EQ(read.game.notes.size(), 4u);
  EXPECT_EQ(read.game.notes[0], PositionNote{});
  EXPECT_EQ(read.game.notes[1].comment, "best: a6-b7");
  EXPECT_GT(read.game.notes[1].whiteValue.value_or(0), master::kWinBound);
  EXPECT_EQ(read.game.notes[2].comment, "best: h3-g2");
  EXPECT_LT(read.game.notes[2].whiteValue.value_or(0), -master::kWinBound);
  EXPECT_EQ(read.game.notes[3], (PositionNote{-master::kWinValue, ""}));
}

// The values come back with the file, before any analysis of the loaded game.
TEST_F(AnalysisTest, AGameLoadedFromAnAnalysedFileShowsItsValuesInTheMoveList) {
  files.answers.push_back(SaveTheAnalysedBlunder());
  Choose(commands::kLoadGame);
  ASSERT_EQ(game().Record().LastPlace(), 7);
  Choose(commands::kMoveList);
  const driver::TableSeen table = driver::ReadTable(window->MoveList());
  ASSERT_FALSE(table.rows.empty());
  EXPECT_EQ(table.rows.back().cells, (std::vector<std::string>{"a8-b8 -#1 ?", "h3-g2 0-1"}));
}

// The standard start, then three moves, each position with a value noted (positive for
// black): white 0.5 down, then 4.5 up, then lost in 3 plies, then 5.4 up.
constexpr char kAnalysedFile[] =
    "(;GM[9]SU[Standard]V[0.5];B[b1-b3]V[-4.5];W[a2-c2]V[299.97];B[d1-d3]V[-5.4])";

// Before any analysis of the game loaded and shown, the graph plots the values the file noted, as
// the move list shows them, and clicking one of them goes to its position; an analysis then puts
// its own values in their place.
TEST_F(AnalysisTest, TheGraphPlotsAGameFilesValuesUntilAnAnalysisReplacesThem) {
  files.answers.push_back(WriteFile("noted.sgf", kAnalysedFile));
  Choose(commands::kLoadGame);
  ASSERT_EQ(game().Record().LastPlace(), 4);
  Choose(commands::kReplay);  // from the history's first position to the file's
  ASSERT_EQ(game().Record().CursorPlace(), 1);
  // A search without limit: the graph opens on the noted values, and no result reaches it.
  state().budget = SearchLimits{};
  state().budget.threads = 1;
  Choose(commands::kAnalyseGame);
  Choose(commands::kAnalyseGame);
  WaitForTheAnalysis();
  ASSERT_TRUE(state().analysis.Results().empty());
  const driver::ChartSeen seen = Chart();
  ASSERT_TRUE(seen.shown);
  int curve = 0;
  for (int y = 0; y < seen.pixels.height; ++y)
    for (int x = 0; x < seen.pixels.width; ++x)
      curve += seen.pixels.At(x, y) == platform::kChartLine;
  EXPECT_GT(curve, 0);
  const platform::Colour top = platform::kChartTopBar, bottom = platform::kChartBottomDecided;
  const platform::Colour none = platform::kChartBackground;
  const platform::Colour expected[][2] = {{none, none}, {top, none}, {none, bottom}, {top, none}};
  for (int index = 0; index < 4; ++index) {
    EXPECT_EQ(ColumnColour(4, index, true), expected[index][0]) << index;
    EXPECT_EQ(ColumnColour(4, index, false), expected[index][1]) << index;
  }
  driver::ClickChartColumn(state().chart, 1);
  EXPECT_EQ(game().Record().CursorPlace(), 2);

  state().budget.nodes = 20000;
  Choose(commands::kAnalyseGame);
  WaitForTheAnalysis();
  ASSERT_EQ(state().analysis.Results().size(), 4u);
  // Three moves into the game nothing is decided yet.
  EXPECT_EQ(ColumnColour(4, 2, false), none);
}

// The graph alone opens on a loaded file's values without starting an analysis, and its
// menu item follows the window, whether the menu or the title bar closes it.
TEST_F(AnalysisTest, TheAnalysisGraphShowsAFilesValuesWithoutAnAnalysis) {
  files.answers.push_back(WriteFile("noted.sgf", kAnalysedFile));
  Choose(commands::kLoadGame);
  Choose(commands::kReplay);
  ASSERT_EQ(game().Record().CursorPlace(), 1);
  Choose(commands::kAnalysisGraph);
  EXPECT_FALSE(state().running);
  EXPECT_TRUE(state().analysis.Results().empty());
  ASSERT_TRUE(Chart().shown);
  EXPECT_TRUE(window->IsMenuItemChecked(commands::kAnalysisGraph));
  EXPECT_FALSE(window->IsMenuItemChecked(commands::kAnalyseGame));
  EXPECT_EQ(ColumnColour(4, 1, true), platform::kChartTopBar);
  EXPECT_EQ(ColumnColour(4, 2, false), platform::kChartBottomDecided);

  Choose(commands::kAnalysisGraph);
  EXPECT_FALSE(Chart().shown);
  EXPECT_FALSE(window->IsMenuItemChecked(commands::kAnalysisGraph));

  Choose(commands::kAnalysisGraph);
  driver::CloseChartWindow(state().chart);
  EXPECT_FALSE(Chart().shown);
  EXPECT_FALSE(window->IsMenuItemChecked(commands::kAnalysisGraph));
  // An analysis shows the graph again and checks its item.
  Choose(commands::kAnalyseGame);
  EXPECT_TRUE(window->IsMenuItemChecked(commands::kAnalysisGraph));
  WaitForTheAnalysis();
  EXPECT_TRUE(Chart().shown);
}

// Three moves from the standard start, without values.
constexpr char kThreeMoves[] = "(;GM[9]SU[Standard];B[b1-b3];W[a2-c2];B[d1-d3])";

// Load Game shows the history's first node, a game of that position alone; the analysis
// takes the loaded game that follows it, as the move list shows it, every position of it.
TEST_F(AnalysisTest, AnalysesTheLoadedGameRightAfterLoadGame) {
  files.answers.push_back(WriteFile("moves.sgf", kThreeMoves));
  Choose(commands::kLoadGame);
  ASSERT_EQ(game().Record().CursorPlace(), 0);
  ASSERT_EQ(game().Record().LastPlace(), 4);
  Choose(commands::kMoveList);
  Choose(commands::kAnalyseGame);
  WaitForTheAnalysis();
  std::vector<int> nodes;
  for (const NodeEvaluation& evaluation : state().analysis.Results())
    nodes.push_back(evaluation.node);
  EXPECT_EQ(nodes, (std::vector<int>{1, 2, 3, 4}));
  const driver::TableSeen table = driver::ReadTable(window->MoveList());
  int valued = 0;
  for (const platform::TableRow& row : table.rows) {
    for (const std::string& cell : row.cells) {
      if (cell.empty()) continue;
      EXPECT_NE(cell.find(' '), std::string::npos) << cell << " has no value";
      ++valued;
    }
  }
  EXPECT_EQ(valued, 3);
  EXPECT_EQ(state().columns, nodes) << "the graph's columns";
}

// While an analysis runs, the main window's title tells how far it has got, so that the
// graph need not be brought to the front; the title is the program's own again once the
// work ends, whether it is done or stopped.
TEST_F(AnalysisTest, TheMainWindowsTitleTellsHowFarTheAnalysisHasGot) {
  PlayTheBlunder();
  EXPECT_EQ(driver::WindowTitle(*window), "Lines Of Action");
  Choose(commands::kAnalyseGame);
  int seen = 0;
  while (state().running) {
    EXPECT_EQ(driver::WindowTitle(*window),
              "Lines Of Action - Analysis: " + std::to_string(state().done) + " of 3 positions");
    ++seen;
    driver::ProcessEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_GT(seen, 0);
  EXPECT_EQ(driver::WindowTitle(*window), "Lines Of Action");

  state().budget = SearchLimits{};  // no limit: only the stop ends a search
  state().budget.threads = 1;
  Choose(commands::kAnalyseGame);
  EXPECT_EQ(driver::WindowTitle(*window), "Lines Of Action - Analysis: 0 of 3 positions");
  Choose(commands::kAnalyseGame);
  WaitForTheAnalysis();
  EXPECT_EQ(driver::WindowTitle(*window), "Lines Of Action");
}

// The file shown comes first, the analysis's progress last, only while it runs.
TEST(MainWindowTitle, NamesTheFileShownAndTheAnalysisRunning) {
  GameAnalysis running;
  running.running = true;
  running.done = 3;
  running.total = 10;
  GameAnalysis stopped;
  stopped.cancelled = true;
  struct Case {
    std::string file;
    const GameAnalysis* analysis;
    std::string title;
  };
  const Case cases[] = {
      {"", nullptr, "Lines Of Action"},
      {"/home/player/games/game.loa", nullptr, "game.loa - Lines Of Action"},
      {"", &running, "Lines Of Action - Analysis: 3 of 10 positions"},
      {"games/partie.sgf", &running, "partie.sgf - Lines Of Action - Analysis: 3 of 10 positions"},
      {"game.txt", &stopped, "game.txt - Lines Of Action"},
  };
  for (const Case& c : cases) EXPECT_EQ(MainWindowTitle(c.file, c.analysis), c.title) << c.file;
}

TEST(EvaluationText, WordsValuesWinsAndMistakes) {
  struct Case {
    int whiteValue;
    std::optional<Colour> winner;
    int plies;
    bool mistake;
    const char* text;
  };
  const Case cases[] = {
      {34, std::nullopt, 0, false, "+0.3"},
      {-250, std::nullopt, 0, true, "-2.5 ?"},
      {0, std::nullopt, 0, false, "0.0"},
      {29995, Colour::White, 5, false, "+#5"},
      {-29997, Colour::Black, 3, true, "-#3 ?"},
      {30000, Colour::White, 0, false, "1-0"},
      // Tenths rounded half away from zero; what rounds to nothing has no sign.
      {-4, std::nullopt, 0, false, "0.0"},
      {4, std::nullopt, 0, true, "0.0 ?"},
      {-5, std::nullopt, 0, false, "-0.1"},
      {5, std::nullopt, 0, false, "+0.1"},
      {15, std::nullopt, 0, false, "+0.2"},
      {-1234, std::nullopt, 0, false, "-12.3"},
      {599, std::nullopt, 0, false, "+6.0"},
  };
  for (const Case& c : cases) {
    NodeEvaluation evaluation;
    evaluation.whiteValue = c.whiteValue;
    evaluation.provenWinner = c.winner;
    evaluation.pliesToEnd = c.plies;
    evaluation.mistake = c.mistake;
    EXPECT_EQ(EvaluationText(evaluation), c.text);
  }
}

}  // namespace
}  // namespace loa::testing
