// The Master's weaker strengths: root moves left out of its search, the seeded choice
// among its best moves, and the moves of a step, the same for the same seed.
#include "ai/player/master_strength.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ai/master/search.h"
#include "engine/legal_moves.h"
#include "engine/start_layouts.h"
#include "testing/positions.h"

namespace loa {
namespace {

constexpr std::size_t kSmallTable = std::size_t{1} << 20;

master::SearchLimits NodeLimit(std::uint64_t nodes) {
  master::SearchLimits limits;
  limits.nodes = nodes;
  return limits;
}

TEST(ExcludedRootMoves, TheSearchPlaysTheBestOfTheOthers) {
  const master::Board board = master::Board::FromPosition(testing::StartPosition(), Colour::White);
  master::MoveList all;
  board.GenerateMoves(all);
  master::MasterSearch search(kSmallTable);
  master::SearchLimits limits = NodeLimit(20000);
  std::vector<master::Move> played;
  for (int i = 0; i < 4; ++i) {
    const master::SearchInfo info = search.Search(board, limits);
    ASSERT_FALSE(info.pv.empty());
    EXPECT_EQ(std::count(played.begin(), played.end(), info.move), 0) << i;
    EXPECT_EQ(info.pv.front(), info.move);
    played.push_back(info.move);
    limits.excludedRootMoves.push_back(info.move);
  }
  // All but the last move left out: that one is played; all left out: none.
  limits.excludedRootMoves.assign(all.begin(), all.end() - 1);
  EXPECT_EQ(search.Search(board, limits).move, all.moves[all.count - 1]);
  limits.excludedRootMoves.push_back(all.moves[all.count - 1]);
  EXPECT_TRUE(search.Search(board, limits).pv.empty());
}

TEST(ExcludedRootMoves, NoneLeftOutSearchesAsBefore) {
  const master::Board board = master::Board::FromPosition(testing::StartPosition(), Colour::White);
  master::MasterSearch plain(kSmallTable);
  master::MasterSearch excluding(kSmallTable);
  master::SearchLimits limits = NodeLimit(30000);
  const master::SearchInfo a = plain.Search(board, limits);
  limits.excludedRootMoves.clear();
  const master::SearchInfo b = excluding.Search(board, limits);
  EXPECT_EQ(a.move, b.move);
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(a.nodes, b.nodes);
}

TEST(PickCandidate, FollowsTheScoresAndTheWeakness) {
  struct Case {
    std::vector<int> scores;
    int weakness;
    std::vector<int> allowed;  // the candidates the choice may fall on
  } cases[] = {
      {{50, 49, 48}, 0, {0}},            // no weakness: the best
      {{30, 10, -29990}, 1000, {0, 1}},  // a loss is never played while another holds
      {{29995, 200, 190}, 500, {0}},     // nor a win passed over
      {{40, -400, -900}, 150, {0}},      // nor a move far behind the weakness
      {{-29990, -29992}, 300, {0}},      // the longest resistance of two losses
  };
  ChoiceRandom random(7);
  for (const Case& c : cases) {
    for (int draw = 0; draw < 200; ++draw) {
      const int pick =
          PickCandidate(c.scores.data(), static_cast<int>(c.scores.size()), c.weakness, random);
      EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), pick), c.allowed.end())
          << c.scores[0] << " weakness " << c.weakness << ": " << pick;
    }
  }
}

TEST(PickCandidate, NearMovesAreChosenByTheSeedAlone) {
  const int scores[] = {20, 15, 12, 5};
  std::vector<int> runs[3];
  const std::uint64_t seeds[] = {3, 3, 4};
  for (int run = 0; run < 3; ++run) {
    ChoiceRandom random(seeds[run]);
    for (int draw = 0; draw < 50; ++draw)
      runs[run].push_back(PickCandidate(scores, 4, 100, random));
  }
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_NE(runs[0], runs[2]);
  for (int candidate = 0; candidate < 4; ++candidate)
    EXPECT_GT(std::count(runs[0].begin(), runs[0].end(), candidate), 0) << candidate;
}

// A game of a weakened step from a fresh player and seed, a few plies.
std::vector<Move> WeakenedGame(int strength, std::uint64_t seed) {
  MasterPlayer player(kSmallTable);
  ChoiceRandom random(seed);
  Position position = testing::StartPosition();
  Colour mover = Colour::White;
  std::vector<Move> moves;
  for (int ply = 0; ply < 6; ++ply) {
    const MasterChoice choice =
        ChooseWeakened(player, position, mover, {}, StepOf(strength), random);
    EXPECT_TRUE(choice.move);
    if (!choice.move) break;
    EXPECT_EQ(FindMove(position, mover, choice.move->from, choice.move->to), choice.move);
    moves.push_back(*choice.move);
    Play(position, *choice.move, kCellsOnly);
    mover = Opponent(mover);
  }
  return moves;
}

TEST(ChooseWeakened, TheSameSeedPlaysTheSameLegalMoves) {
  for (const int strength : {1, 5}) {
    EXPECT_EQ(WeakenedGame(strength, 11), WeakenedGame(strength, 11)) << strength;
  }
  EXPECT_NE(WeakenedGame(1, 11), WeakenedGame(1, 12));
}

TEST(StrengthSteps, EachStepSearchesMoreAndChoosesBetter) {
  for (int strength = kMinStrength + 1; strength < kFullStrength; ++strength) {
    const StrengthStep below = StepOf(strength - 1);
    const StrengthStep step = StepOf(strength);
    EXPECT_GT(step.nodes, below.nodes) << strength;
    EXPECT_LE(step.candidates, below.candidates) << strength;
    EXPECT_LT(step.weakness, below.weakness) << strength;
  }
}

}  // namespace
}  // namespace loa
