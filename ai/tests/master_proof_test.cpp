// The Master player reports as proven only what the endgame solver proves.
#include <gtest/gtest.h>

#include "ai/player/master_player.h"
#include "ai/solver/solver.h"
#include "engine/connection.h"
#include "engine/legal_moves.h"
#include "testing/positions.h"

namespace loa {
namespace {

// White's three pieces on the left edge meet in three moves; black's seven are spread too
// far to connect first.
Position WhiteWinsInThreeMoves() {
  return testing::WithPieces({{0, 0, '1'},
                              {0, 3, '1'},
                              {0, 6, '1'},
                              {4, 0, '2'},
                              {7, 0, '2'},
                              {7, 3, '2'},
                              {2, 4, '2'},
                              {5, 4, '2'},
                              {4, 7, '2'},
                              {7, 7, '2'}});
}

master::SearchLimits NodeLimited() {
  master::SearchLimits limits;
  limits.nodes = 20'000;
  limits.threads = 1;
  return limits;
}

TEST(MasterProofTest, AWinTheSolverProvesIsPlayedByItsLineAndReported) {
  const Position position = WhiteWinsInThreeMoves();
  MasterPlayer player;
  const MasterChoice choice = player.ChooseMove(position, Colour::White, NodeLimited());
  ASSERT_TRUE(choice.provenWinner);
  EXPECT_EQ(*choice.provenWinner, Colour::White);
  EndgameSolver solver;
  const SolveResult solved = solver.Solve(position, Colour::White, {2'000'000, 20, true});
  ASSERT_EQ(solved.outcome, SolveOutcome::Win);
  EXPECT_EQ(choice.provenPlies, solved.plies);
  ASSERT_TRUE(choice.move);
  // The move keeps the win: after it, black cannot avoid the loss in the plies left.
  Position after = position;
  Play(after, *choice.move, {0, 0});
  const SolveResult reply = solver.Solve(after, Colour::Black, {2'000'000, 20, true});
  EXPECT_EQ(reply.outcome, SolveOutcome::Loss);
  EXPECT_EQ(reply.plies, solved.plies - 1);
}

TEST(MasterProofTest, WithoutTheSolverTheSearchAlonePlaysAndClaimsNothing) {
  MasterPlayer player;
  player.UseSolver(false);
  const MasterChoice choice =
      player.ChooseMove(WhiteWinsInThreeMoves(), Colour::White, NodeLimited());
  EXPECT_FALSE(choice.provenWinner);
  EXPECT_EQ(choice.provenPlies, 0);
  ASSERT_TRUE(choice.move);
  EXPECT_GT(master::PliesToEnd(choice.score), 0);
}

TEST(MasterProofTest, AnOpenPositionClaimsNothing) {
  const Position start = testing::FromLayout(NormalLayout);
  MasterPlayer player;
  const MasterChoice choice = player.ChooseMove(start, Colour::White, NodeLimited());
  EXPECT_FALSE(choice.provenWinner);
  ASSERT_TRUE(choice.move);
}

}  // namespace
}  // namespace loa
