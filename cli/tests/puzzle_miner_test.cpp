#include "cli/puzzle_miner.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/tests/puzzle_check.h"
#include "messages/puzzle_names.h"
#include "record/notation.h"
#include "record/sgf.h"

namespace loa::cli {
namespace {

// A tiny run: two short games of weak players, wins of 3 to 7 plies.
MinerSettings TinyRun() {
  MinerSettings settings;
  settings.games = 2;
  settings.seed = 7;
  settings.nodes = 4'000;
  settings.minPlies = 3;
  settings.maxPlies = 7;
  settings.solveNodes = 1'000'000;
  return settings;
}

std::string GradeOf(const Puzzle& puzzle) {
  return messages::PuzzleGrade(puzzle.traps);
}

// The moves in the players' notation: a record set up anew numbers the pieces anew.
std::string MovesText(const std::vector<Move>& moves) {
  std::string text;
  for (const Move& move : moves) text += notation::MoveText(move) + " ";
  return text;
}

std::string LayoutText(const Puzzle& puzzle) {
  const Layout layout = LayoutOf(puzzle.position);
  return std::string(layout.begin(), layout.end());
}

class TinyRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { puzzles_ = new std::vector<Puzzle>(MinePuzzles(TinyRun(), {})); }
  static void TearDownTestSuite() { delete puzzles_; }
  static std::vector<Puzzle>* puzzles_;
};
std::vector<Puzzle>* TinyRunTest::puzzles_ = nullptr;

TEST_F(TinyRunTest, FindsPuzzlesThatTheExhaustiveSearchConfirms) {
  ASSERT_FALSE(puzzles_->empty());
  testing::WinJudge judge(true);
  for (const Puzzle& puzzle : *puzzles_) {
    EXPECT_GE(puzzle.plies, 3);
    EXPECT_LE(puzzle.plies, 7);
    EXPECT_EQ(puzzle.solution.size(), static_cast<std::size_t>(puzzle.plies));
    EXPECT_EQ(testing::PuzzleProblem(puzzle, judge), "") << LayoutText(puzzle);
  }
}

TEST_F(TinyRunTest, OrdersByLengthThenTrapsAndRepeatsWithTheSeed) {
  for (std::size_t i = 1; i < puzzles_->size(); ++i) {
    const Puzzle& a = (*puzzles_)[i - 1];
    const Puzzle& b = (*puzzles_)[i];
    EXPECT_LE(std::pair(a.plies, a.traps), std::pair(b.plies, b.traps));
  }
  const std::vector<Puzzle> again = MinePuzzles(TinyRun(), {});
  ASSERT_EQ(again.size(), puzzles_->size());
  for (std::size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(LayoutOf(again[i].position), LayoutOf((*puzzles_)[i].position));
    EXPECT_EQ(again[i].solution, (*puzzles_)[i].solution);
  }
}

TEST_F(TinyRunTest, CollectionReadsBackAsOneGameAPuzzle) {
  const GameRecord collection = PuzzleCollection(*puzzles_, messages::PuzzleTitle, GradeOf);
  const std::string text = sgf::FormatSgf(collection);
  EXPECT_EQ(text.rfind("(;FF[4]GM[9]SZ[8]", 0), 0u) << text.substr(0, 80);
  const sgf::Game read = sgf::ReadSgf(text);
  ASSERT_EQ(read.problem, sgf::Problem::None) << read.message;
  const std::vector<GameBegin> games = GamesOf(read.record);
  const std::vector<Puzzle> back = testing::PuzzlesOf(read.record);
  ASSERT_EQ(back.size(), puzzles_->size());
  for (std::size_t i = 0; i < back.size(); ++i) {
    const Puzzle& puzzle = (*puzzles_)[i];
    EXPECT_EQ(games[i].title, messages::PuzzleTitle(static_cast<int>(i) + 1, puzzle.plies));
    EXPECT_EQ(read.record.sidesToMove[games[i].position], puzzle.toMove);
    EXPECT_EQ(read.record.notes[games[i].position].comment, GradeOf(puzzle));
    EXPECT_EQ(LayoutOf(back[i].position), LayoutOf(puzzle.position));
    EXPECT_EQ(MovesText(back[i].solution), MovesText(puzzle.solution));
  }
}

TEST(PuzzleNames, NameTheNumberTheLengthAndTheGrade) {
  EXPECT_EQ(messages::PuzzleTitle(17, 5), "Puzzle 17: win in 5");
  EXPECT_EQ(messages::PuzzleGrade(0), "no tempting move loses");
  EXPECT_EQ(messages::PuzzleGrade(1), "1 tempting move loses");
  EXPECT_EQ(messages::PuzzleGrade(3), "3 tempting moves lose");
}

}  // namespace
}  // namespace loa::cli
