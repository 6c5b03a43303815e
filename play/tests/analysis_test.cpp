#include "play/analysis.h"

#include <gtest/gtest.h>

#include "ai/master/evaluation.h"
#include "engine/legal_moves.h"
#include "engine/move_rules.h"
#include "play/tests/game_fixture.h"
#include "testing/positions.h"

namespace loa {
namespace {

using testing::FreshGame;

// A fixed number of nodes on one thread: the same game always gets the same analysis.
SearchLimits NodeBudget() {
  SearchLimits limits;
  limits.nodes = 20000;
  limits.threads = 1;
  return limits;
}

std::vector<NodeEvaluation> Analyse(const History& history) {
  Analysis analysis(NodeBudget(), std::size_t{1} << 20);
  analysis.Start(AnalysisTasksOf(history));
  analysis.Wait();
  return analysis.Results();
}

using AnalysisOfAGame = FreshGame;

TEST_F(AnalysisOfAGame, EvaluatesEveryPositionWithTheSideToMovesBestMove) {
  PlayThreeMoves();
  PlayMove(2, kRight);
  const std::vector<NodeEvaluation> results = Analyse(game->Record());
  ASSERT_EQ(results.size(), 5u);
  for (int node = 0; node < 5; ++node) {
    const NodeEvaluation& evaluation = results[static_cast<std::size_t>(node)];
    EXPECT_EQ(evaluation.node, node);
    EXPECT_EQ(evaluation.toMove, node % 2 == 0 ? Colour::White : Colour::Black);
    ASSERT_TRUE(evaluation.best.has_value());
    EXPECT_EQ(evaluation.best->mover, evaluation.toMove);
    EXPECT_FALSE(evaluation.provenWinner.has_value());
  }
  const std::vector<NodeEvaluation> again = Analyse(game->Record());
  for (std::size_t i = 0; i < results.size(); ++i) {
    EXPECT_EQ(again[i].whiteValue, results[i].whiteValue);
    EXPECT_EQ(again[i].best, results[i].best);
  }
}

TEST_F(AnalysisOfAGame, CoversOnlyTheGameOfTheCursorFromTheMoveBeforeItsFirst) {
  PlayThreeMoves();
  game->NewGame(LayoutNamed("Normal"));
  PlayMove(0, kDown);
  PlayMove(0, kRight);
  const std::vector<AnalysisTask> tasks = AnalysisTasksOf(game->Record());
  // The new game names its first move's step: the start it was played from comes first.
  ASSERT_EQ(tasks.size(), 3u);
  EXPECT_EQ(tasks[0].node, -1);
  EXPECT_EQ(LayoutOf(tasks[0].position), NormalLayout);
  EXPECT_EQ(tasks[1].node, 4);
  EXPECT_EQ(tasks[2].node, 5);
  EXPECT_EQ(tasks[2].toMove, Colour::White);
  game->GoToNode(2);
  EXPECT_EQ(AnalysisTasksOf(game->Record()).size(), 4u);
}

TEST(AnalysisTasks, TakeTheSideToMoveFromTheMoveMadeFromThePosition) {
  const Position start = testing::StartPosition();
  History history(start, "A game black begins");
  const std::optional<Move> move = FindMove(start, Colour::Black, SquareAt(0, 1), SquareAt(2, 1));
  ASSERT_TRUE(move.has_value());
  Position after = start;
  Play(after, *move, kCellsOnly);
  history.Record(after, move);
  const std::vector<AnalysisTask> tasks = AnalysisTasksOf(history);
  ASSERT_EQ(tasks.size(), 2u);
  EXPECT_EQ(tasks[0].toMove, Colour::Black);
  EXPECT_EQ(tasks[1].toMove, Colour::White);
}

// A file or a set-up that gives a position's side to move is believed over the turn
// passing, as the board shows it: here black is to move at a loaded position no move
// leaves.
TEST(AnalysisTasks, TakeTheSideToMoveThatAFileGave) {
  const Position start = testing::StartPosition();
  History history(start, "Normal");
  history.Record(start, std::nullopt, "loaded.sgf", Colour::Black, {}, true);
  const std::vector<AnalysisTask> tasks = AnalysisTasksOf(history);
  ASSERT_EQ(tasks.size(), 1u);
  EXPECT_EQ(tasks[0].toMove, Colour::Black);
}

// A game of its start position alone, as the history's first node stands after a load,
// gives way to the game recorded after it; a lone game with none after it stays.
TEST(AnalysisTasks, PassOverAGameOfOnePositionToTheGameAfterIt) {
  const Position start = testing::StartPosition();
  const std::optional<Move> move = FindMove(start, Colour::White, SquareAt(1, 0), SquareAt(1, 2));
  ASSERT_TRUE(move.has_value());
  Position second = start;
  Play(second, *move, kCellsOnly);
  History history(start, "Normal");
  history.Record(start, std::nullopt, "loaded.sgf");
  history.Record(second, move);
  history.Record(start, std::nullopt, "Border");
  struct Case {
    int cursor;
    std::vector<int> nodes;
  };
  const Case cases[] = {{0, {1, 2}}, {1, {1, 2}}, {2, {1, 2}}, {3, {3}}};
  for (const Case& c : cases) {
    history.RewindToFirst();
    for (int i = 0; i < c.cursor; ++i) history.StepForward();
    std::vector<int> nodes;
    for (const AnalysisTask& task : AnalysisTasksOf(history)) nodes.push_back(task.node);
    EXPECT_EQ(nodes, c.nodes) << "cursor " << c.cursor;
  }
}

// White could join its two pieces at once, (0, 2) to (1, 1), but moves (0, 0) to (1, 0)
// instead, and black joins its own with (7, 5) to (6, 6).
TEST_F(AnalysisOfAGame, MarksTheMoveThatThrowsAWinAwayAsAMistake) {
  game->StartFrom(testing::LayoutWith({{0, 0, '1'}, {0, 2, '1'}, {7, 7, '2'}, {7, 5, '2'}}),
                  "Study");
  game->PlayHumanMove(SquareAt(0, 0), SquareAt(1, 0));
  game->PlayHumanMove(SquareAt(7, 5), SquareAt(6, 6));
  const std::vector<NodeEvaluation> results = Analyse(game->Record());
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].provenWinner, Colour::White);
  EXPECT_EQ(results[0].pliesToEnd, 1);
  EXPECT_FALSE(results[0].mistake);
  EXPECT_EQ(results[1].provenWinner, Colour::Black);
  EXPECT_EQ(results[1].pliesToEnd, 1);
  EXPECT_LT(results[1].whiteValue, -master::kWinBound);
  EXPECT_TRUE(results[1].mistake);
  ASSERT_TRUE(results[1].best.has_value());
  EXPECT_EQ(results[1].best->to, SquareAt(6, 6));
  // The game is over: black has won, which it already had in hand.
  EXPECT_EQ(results[2].provenWinner, Colour::Black);
  EXPECT_EQ(results[2].pliesToEnd, 0);
  EXPECT_FALSE(results[2].best.has_value());
  EXPECT_FALSE(results[2].mistake);
}

TEST(MistakeThreshold, CountsDropsForTheMoverWithinTheCap) {
  struct Case {
    Colour mover;
    int before;
    int after;
    bool mistake;
  };
  const Case cases[] = {
      {Colour::White, 50, 50 - kMistakeDrop, false},
      {Colour::White, 50, 49 - kMistakeDrop, true},
      {Colour::Black, -50, -49 + kMistakeDrop, true},
      {Colour::Black, 50, -100, false},                    // black's value rose
      {Colour::White, master::kWinValue - 3, 900, false},  // still decided
      {Colour::White, 900, 0, true},
  };
  for (const Case& c : cases) {
    NodeEvaluation before, after;
    before.whiteValue = c.before;
    after.whiteValue = c.after;
    EXPECT_EQ(IsMistake(c.mover, before, after), c.mistake) << c.before << " to " << c.after;
  }
}

TEST_F(AnalysisOfAGame, CancelStopsAtOnceAndKeepsWhatWasDone) {
  PlayThreeMoves();
  SearchLimits endless;  // no limit: only the cancel ends a search
  endless.threads = 1;
  Analysis analysis(endless, std::size_t{1} << 20);
  bool cancelled = false;
  analysis.Start(AnalysisTasksOf(game->Record()), nullptr, [&](bool c) { cancelled = c; });
  EXPECT_TRUE(analysis.Running());
  analysis.Cancel();
  EXPECT_FALSE(analysis.Running());
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(analysis.Results().empty());
}

TEST_F(AnalysisOfAGame, ForgetsAPositionRecordedAgainSinceTheAnalysis) {
  PlayThreeMoves();
  Analysis analysis(NodeBudget(), std::size_t{1} << 20);
  analysis.Start(AnalysisTasksOf(game->Record()));
  analysis.Wait();
  EXPECT_TRUE(analysis.ResultFor(game->Record(), 3).has_value());
  game->TakeBack();
  PlayMove(6, kDown);
  EXPECT_TRUE(analysis.ResultFor(game->Record(), 2).has_value());
  EXPECT_FALSE(analysis.ResultFor(game->Record(), 3).has_value());
}

// The position after the mover's move from one square to the other.
Position After(const Position& from, Colour mover, Square a, Square b) {
  const std::optional<Move> move = FindMove(from, mover, a, b);
  EXPECT_TRUE(move.has_value());
  Position after = from;
  if (move) Play(after, *move, kCellsOnly);
  return after;
}

// A loaded game of three positions, the middle one noted with nothing, between the first
// game and another one: the graph plots the game the cursor is in, each position's
// analysed value where the analysis holds one, else its noted one.
TEST(ShownEvaluations, TakeEachPositionsAnalysedValueElseItsNotedOne) {
  const Position start = testing::StartPosition();
  const Position second = After(start, Colour::White, SquareAt(1, 0), SquareAt(1, 2));
  const Position third = After(second, Colour::Black, SquareAt(0, 1), SquareAt(2, 1));
  History history(start, "First game");
  history.Record(start, std::nullopt, "Loaded", Colour::White, PositionNote{5000, ""});
  history.Record(second, std::nullopt, "", Colour::Black);
  history.Record(third, std::nullopt, "", Colour::White, PositionNote{-5000, "best: d1-d3"});
  history.Record(start, std::nullopt, "Next", Colour::White, PositionNote{77, ""});
  history.StepBack();

  const auto valuesOf = [](const std::vector<NodeEvaluation>& evaluations) {
    std::vector<std::pair<int, int>> values;
    for (const NodeEvaluation& evaluation : evaluations)
      values.emplace_back(evaluation.node, evaluation.whiteValue);
    return values;
  };
  using Values = std::vector<std::pair<int, int>>;
  EXPECT_EQ(valuesOf(ShownEvaluations(history, nullptr)), (Values{{1, 5000}, {3, -5000}}));

  Analysis analysis(NodeBudget(), std::size_t{1} << 20);
  analysis.Start(AnalysisTasksOf(history));
  analysis.Wait();
  const std::vector<NodeEvaluation> results = analysis.Results();
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(valuesOf(ShownEvaluations(history, &analysis)), valuesOf(results));

  // The last position recorded again since: its analysed value no longer belongs to it.
  history.StepBack();
  history.Record(second, std::nullopt, "", Colour::White, PositionNote{-70, ""});
  EXPECT_EQ(valuesOf(ShownEvaluations(history, &analysis)),
            (Values{{1, results[0].whiteValue}, {2, results[1].whiteValue}, {3, -70}}));
}

TEST_F(AnalysisOfAGame, ShowsTheValueOfTheStartBeforeAStandardGamesFirstMove) {
  game->NewGame(LayoutNamed("Normal"));
  PlayMove(0, kDown);
  EXPECT_TRUE(ShownEvaluations(game->Record(), nullptr).empty());
  Analysis analysis(NodeBudget(), std::size_t{1} << 20);
  analysis.Start(AnalysisTasksOf(game->Record()));
  analysis.Wait();
  const std::vector<NodeEvaluation> shown = ShownEvaluations(game->Record(), &analysis);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].node, -1);
  EXPECT_EQ(shown[1].node, 1);
}

}  // namespace
}  // namespace loa
