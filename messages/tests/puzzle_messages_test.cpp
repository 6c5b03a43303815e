#include "messages/puzzle_messages.h"

#include <gtest/gtest.h>

#include "record/game_file.h"
#include "record/notation.h"
#include "testing/puzzles.h"

namespace loa::messages {
namespace {

PuzzleSession TestSession() {
  return PuzzleSession(PuzzlesOf(ReadGameText(testing::kTestPuzzles, GameFormat::Sgf).game));
}

struct Given {
  const char* from;
  const char* to;
  const char* said;
};

// Each move given to the first puzzle, what the player reads of it.
TEST(PuzzleMessagesTest, EachVerdictIsSaid) {
  for (const Given& given : {
           Given{"e2", "f3", "e2-f3 is right; Black answers a4-a6."},
           Given{"e2", "e5", "e2-e5 is not a legal move for white."},
           Given{"c6", "d5", "c6-d5 lets Black hold: a4-c4, and White cannot win in 3."},
       }) {
    PuzzleSession session = TestSession();
    const Square from = *notation::ReadSquare(given.from);
    const Square to = *notation::ReadSquare(given.to);
    EXPECT_EQ(PuzzleAnswerText(session, session.Play(from, to), from, to), given.said);
  }
}

TEST(PuzzleMessagesTest, TheWinAndTheEndAreSaid) {
  PuzzleSession session = TestSession();
  session.Play(*notation::ReadSquare("e2"), *notation::ReadSquare("f3"));
  const Square from = *notation::ReadSquare("c6");
  const Square to = *notation::ReadSquare("e4");
  EXPECT_EQ(PuzzleAnswerText(session, session.Play(from, to), from, to), "Solved: c6-e4 wins.");
  EXPECT_EQ(PuzzleAnswerText(session, session.Play(from, to), from, to),
            "This puzzle is over: go to the next one, or show its solution.");
  EXPECT_EQ(PuzzlesSolvedText(session.SolvedCount()), "Solved in this session: 1");
}

TEST(PuzzleMessagesTest, ThePuzzleItsHintAndItsSolutionAreNamed) {
  PuzzleSession session = TestSession();
  EXPECT_EQ(PuzzleTask(session.Solver(), session.PliesLeft()), "White to play and win in 3");
  EXPECT_EQ(PuzzlePlace(session), "Puzzle 1: win in 3 (1 of 3)");
  EXPECT_EQ(PuzzleHintText(*session.AskHint()), "Hint: move the piece on e2");
  EXPECT_EQ(PuzzleHintText(*session.AskHint()), "Hint: e2-f3");
  EXPECT_EQ(PuzzleSolutionText(session.Current()), "Solution: e2-f3 a4-a6 c6-e4");
  session.Previous();
  EXPECT_EQ(PuzzleTask(session.Solver(), session.PliesLeft()), "Black to play and win in 3");
}

TEST(PuzzleMessagesTest, ACollectionWithoutPuzzlesIsSaid) {
  EXPECT_EQ(PuzzleCollectionProblem({}, PuzzleCollection{true, {}, {}}),
            "This program was built without its puzzle collection (res/puzzles/puzzles.sgf).");
  EXPECT_EQ(PuzzleCollectionProblem("p.sgf", PuzzleCollection{}),
            "The file \"p.sgf\" holds no puzzle: no game in it has a move.");
}

}  // namespace
}  // namespace loa::messages
