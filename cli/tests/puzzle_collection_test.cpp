// The collection that the game installs, res/puzzles/puzzles.sgf, proven puzzle by puzzle.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "cli/tests/puzzle_check.h"
#include "record/file_io.h"
#include "record/sgf.h"

namespace loa::cli {
namespace {

// Wins of this many plies or fewer are proven again by the exhaustive search.
constexpr int kExhaustivePlies = 7;

sgf::Game ReadCollection() {
  const file_io::FileText file = file_io::ReadWholeFile(LOA_PUZZLES_PATH);
  return sgf::ReadSgf(file.text);
}

TEST(PuzzleCollection, HoldsFiveHundredPuzzlesOfEveryLength) {
  const sgf::Game collection = ReadCollection();
  ASSERT_EQ(collection.problem, sgf::Problem::None) << collection.message;
  const std::vector<Puzzle> puzzles = testing::PuzzlesOf(collection.record);
  EXPECT_GE(puzzles.size(), 500u);
  std::map<int, int> lengths;
  for (const Puzzle& puzzle : puzzles) ++lengths[puzzle.plies];
  for (int plies = 3; plies <= 9; plies += 2) EXPECT_GT(lengths[plies], 0) << plies;
}

// The proofs take minutes: the puzzles are shared out among test cases that run side by
// side, the k-th taking every kShares-th puzzle from the k-th.
constexpr int kShares = 16;

class EveryPuzzle : public ::testing::TestWithParam<int> {};

TEST_P(EveryPuzzle, IsProvenByTheSolverAndTheShortOnesExhaustively) {
  const sgf::Game collection = ReadCollection();
  ASSERT_EQ(collection.problem, sgf::Problem::None) << collection.message;
  testing::WinJudge solver(false);
  const std::vector<Puzzle> puzzles = testing::PuzzlesOf(collection.record);
  for (std::size_t i = GetParam(); i < puzzles.size(); i += kShares) {
    const Puzzle& puzzle = puzzles[i];
    const std::string name = GamesOf(collection.record)[i].title;
    EXPECT_EQ(testing::PuzzleProblem(puzzle, solver), "") << name;
    if (puzzle.plies > kExhaustivePlies) continue;
    testing::WinJudge exhaustive(true);
    EXPECT_EQ(testing::PuzzleProblem(puzzle, exhaustive), "") << name;
  }
}

INSTANTIATE_TEST_SUITE_P(PuzzleCollection, EveryPuzzle, ::testing::Range(0, kShares));

}  // namespace
}  // namespace loa::cli
