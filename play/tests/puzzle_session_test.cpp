#include "play/puzzle_session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/legal_moves.h"
#include "play/installed_puzzles.h"
#include "play/puzzle_collection.h"
#include "record/game_file.h"
#include "record/notation.h"
#include "testing/puzzles.h"
#include "testing/temporary_folder.h"

namespace loa {
namespace {

Square At(const char* text) {
  return *notation::ReadSquare(text);
}

std::string Text(const std::optional<Move>& move) {
  return move ? notation::MoveText(*move) : "none";
}

std::vector<Puzzle> TestPuzzles() {
  return PuzzlesOf(ReadGameText(testing::kTestPuzzles, GameFormat::Sgf).game);
}

PuzzleSession TestSession() {
  return PuzzleSession(TestPuzzles());
}

TEST(PuzzleCollectionTest, ReadsEachGameAsAPuzzle) {
  const std::vector<Puzzle> puzzles = TestPuzzles();
  ASSERT_EQ(puzzles.size(), 3u);
  EXPECT_EQ(puzzles[0].name, "Puzzle 1: win in 3");
  EXPECT_EQ(puzzles[0].solver, Colour::White);
  EXPECT_EQ(puzzles[0].Plies(), 3);
  EXPECT_EQ(puzzles[1].Plies(), 5);
  EXPECT_EQ(puzzles[2].solver, Colour::Black);
  EXPECT_EQ(Text(puzzles[0].solution.back()), "c6-e4");
}

TEST(PuzzleCollectionTest, AFileIsReadAsLoadGameReadsIt) {
  const testing::TemporaryFolder folder("puzzles");
  const std::string path = folder.PathOf("puzzles.sgf");
  std::ofstream(path, std::ios::binary) << testing::kTestPuzzles;
  const PuzzleCollection collection = LoadPuzzleFile(path);
  EXPECT_TRUE(collection.ok());
  EXPECT_EQ(collection.puzzles.size(), 3u);
  const PuzzleCollection missing = LoadPuzzleFile(folder.PathOf("none.sgf"));
  EXPECT_EQ(missing.contents.problem, GameFileProblem::CannotOpen);
  EXPECT_FALSE(missing.ok());
}

// The build compiles in whatever collection the source tree holds, or none.
TEST(PuzzleCollectionTest, TheInstalledCollectionIsReadWhereTheBuildHasOne) {
  const PuzzleCollection collection = LoadInstalledPuzzles();
  EXPECT_EQ(collection.missing, !InstalledPuzzleText().has_value());
  if (!collection.missing) {
    EXPECT_TRUE(collection.ok()) << collection.contents.detail;
  }
}

// Both winning first moves are right; the program answers with the longest defence and
// the second move of the win solves the puzzle.
TEST(PuzzleSessionTest, AnyMoveThatStillWinsInTimeIsRight) {
  for (const char* first : {"e2", "f5"}) {
    PuzzleSession session = TestSession();
    const PuzzleAnswer answer = session.Play(At(first), At("f3"));
    ASSERT_EQ(answer.verdict, PuzzleVerdict::Right) << first;
    EXPECT_EQ(Text(answer.reply), "a4-a6");
    EXPECT_EQ(session.PliesLeft(), 1);
    EXPECT_EQ(session.Play(At("c6"), At("e4")).verdict, PuzzleVerdict::Solved);
    EXPECT_TRUE(session.Solved());
    EXPECT_EQ(session.SolvedCount(), 1);
  }
}

// A move that wins only later, or loses, is wrong: the answer names the defender's
// longest resistance or its win, after which white has no win in the one ply left, and
// the puzzle takes no more moves.
TEST(PuzzleSessionTest, AWrongMoveNamesTheReplyThatHolds) {
  struct Case {
    const char* move;
    const char* reply;
  };
  for (const Case& c : {Case{"c6-d5", "a4-c4"}, Case{"c6-b7", "e8-c6"}}) {
    PuzzleSession session = TestSession();
    const notation::WrittenMove move = *notation::ReadMove(c.move);
    const PuzzleAnswer answer = session.Play(move.from, move.to);
    EXPECT_EQ(answer.verdict, PuzzleVerdict::Wrong) << c.move;
    ASSERT_TRUE(answer.reply) << c.move;
    EXPECT_EQ(Text(answer.reply), c.reply);
    Position after = session.Board();
    Play(after, *answer.reply, kCellsOnly);
    EndgameSolver solver;
    EXPECT_NE(solver.Solve(after, Colour::White, SolveLimits{100'000, 1}).outcome,
              SolveOutcome::Win)
        << c.move;
    EXPECT_TRUE(session.Failed());
    EXPECT_EQ(session.Play(At("c6"), At("e4")).verdict, PuzzleVerdict::Over);
  }
}

TEST(PuzzleSessionTest, AnIllegalMoveChangesNothing) {
  PuzzleSession session = TestSession();
  EXPECT_EQ(session.Play(At("a4"), At("a6")).verdict, PuzzleVerdict::Illegal);
  EXPECT_EQ(session.Play(At("e2"), At("e5")).verdict, PuzzleVerdict::Illegal);
  EXPECT_EQ(session.PliesLeft(), 3);
  EXPECT_TRUE(session.Played().empty());
}

TEST(PuzzleSessionTest, TheHintFollowsTheLineBeingPlayed) {
  PuzzleSession session = TestSession();
  EXPECT_EQ(Text(session.Hint()), "e2-f3");
  session.Play(At("f5"), At("f3"));
  EXPECT_EQ(Text(session.Hint()), "c6-e4");
}

TEST(PuzzleSessionTest, AHintNamesThePieceFirstAndThenTheMove) {
  PuzzleSession session = TestSession();
  for (const bool wholeMove : {false, true, true}) {
    const std::optional<PuzzleHint> hint = session.AskHint();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->wholeMove, wholeMove);
    EXPECT_EQ(Text(hint->move), "e2-f3");
  }
  session.Play(At("e2"), At("f3"));
  EXPECT_FALSE(session.AskHint()->wholeMove);
}

TEST(PuzzleSessionTest, TheSolutionIsPlayedOutAndNotCountedAsSolved) {
  PuzzleSession session = TestSession();
  session.Play(At("c6"), At("d5"));
  session.PlaySolution();
  EXPECT_EQ(session.Played().size(), 3u);
  EXPECT_TRUE(session.Over());
  EXPECT_FALSE(session.Solved());
  EXPECT_EQ(session.SolvedCount(), 0);
  EXPECT_EQ(Text(session.Hint()), "none");
}

TEST(PuzzleSessionTest, NextAndPreviousGoRoundTheChosenPuzzles) {
  PuzzleSession session = TestSession();
  session.Previous();
  EXPECT_EQ(session.Index(), 2u);
  EXPECT_EQ(session.Solver(), Colour::Black);
  session.Next();
  EXPECT_EQ(session.Index(), 0u);
  session.Next();
  EXPECT_EQ(session.Current().name, "Puzzle 2: win in 5");
  EXPECT_EQ(session.PliesLeft(), 5);
}

TEST(PuzzleSessionTest, ALengthChoosesItsPuzzlesAlone) {
  PuzzleSession session = TestSession();
  EXPECT_EQ(session.Lengths(), (std::vector<int>{3, 5}));
  session.ChooseLength(5);
  EXPECT_EQ(session.Count(), 1u);
  EXPECT_EQ(session.Current().Plies(), 5);
  session.ChooseLength(7);
  EXPECT_EQ(session.Count(), 3u);
  EXPECT_EQ(session.ChosenLength(), std::nullopt);
}

// Solving a puzzle again, after going round, does not count it twice.
TEST(PuzzleSessionTest, EachPuzzleCountsOnceAsSolved) {
  PuzzleSession session = TestSession();
  session.ChooseLength(3);
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < session.Count(); ++i) {
      const Move first = *session.Hint();
      session.Play(first.from, first.to);
      const Move last = *session.Hint();
      EXPECT_EQ(session.Play(last.from, last.to).verdict, PuzzleVerdict::Solved);
      session.Next();
    }
  }
  EXPECT_EQ(session.SolvedCount(), 2);
}

}  // namespace
}  // namespace loa
