#include "ai/move_choice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ai/candidate_list.h"
#include "ai/candidate_order.h"
#include "ai/msvc_random.h"
#include "ai/search_depth.h"
#include "ai/tests/recording_view.h"
#include "engine/connection.h"
#include "engine/move_rules.h"
#include "testing/positions.h"

namespace loa {
namespace {

using testing::PositionWith;
using enum MoveResult;
using testing::StartPosition;

struct DepthCase {
  int candidates;
  int opponentMoves;
  int level;
  int depth;
};

// 12 * 17 equals the level-1 budget of 204, which does not stop the count.
TEST(ChooseDepth, CountsThePliesThatFitTheLevelsBudget) {
  const DepthCase cases[] = {
      {36, 36, 3, 3},   {36, 36, 6, 6},   {30, 30, 3, 3},   {10, 10, 3, 5},  {3, 3, 3, 11},
      {0, 0, 3, 1000},  {0, 36, 3, 1000}, {20, 0, 3, 1000}, {1, 1, 6, 1000}, {10, 10, 1, 2},
      {128, 128, 1, 1}, {128, 128, 6, 6}, {2, 1, 1, 14},    {12, 17, 1, 2},
  };
  for (const DepthCase& c : cases) {
    EXPECT_EQ(ChooseDepth(c.candidates, c.opponentMoves, c.level), c.depth)
        << c.candidates << " " << c.opponentMoves << " level " << c.level;
  }
}

constexpr CaptureValues kComputerNormal = {4, 4};

class RandomDraws : public ::testing::Test {
 protected:
  // The state from which the next draw yields the value: the inverse of the step.
  static std::uint32_t StateBeforeDraw(int value) {
    std::uint32_t inverse = 214013u;  // Newton's iteration for the inverse modulo 2^32
    for (int i = 0; i < 5; ++i) inverse *= 2u - 214013u * inverse;
    const std::uint32_t next = static_cast<std::uint32_t>(value) << 16;
    return (next - 2531011u) * inverse;
  }

  MsvcRandom random;
};

TEST_F(RandomDraws, FollowTheRunTimeSequenceFromStateOne) {
  const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
  for (int value : expected) EXPECT_EQ(random.Next(), value);
  random.SetState(StateBeforeDraw(32767));
  EXPECT_EQ(random.Next(), 32767);
}

// Orders the gains and gives back the list positions of the ordered candidates.
std::vector<int> OrderOf(const std::vector<int>& gains, MsvcRandom& random) {
  std::vector<MoveCandidate> list;
  for (int i = 0; i < static_cast<int>(gains.size()); ++i) list.push_back({i, 1, gains[i]});
  std::vector<MoveCandidate> ordered(list.size());
  OrderCandidates(list, ordered, random);
  std::vector<int> order;
  for (const MoveCandidate& candidate : ordered) order.push_back(candidate.pieceIndex);
  return order;
}

struct OrderCase {
  std::vector<int> gains;
  std::uint32_t state;
  std::vector<int> order;
  int draws;
};

// The draws from state 1 are 41, 18467, 6334: the second candidate of a tie replaces
// the first unless its draw is 32767, the third replaces the pick when its draw is at
// most 16383.
TEST_F(RandomDraws, OrderCandidatesByGainWithDrawnTies) {
  const std::uint32_t drawsMax = StateBeforeDraw(32767);
  const OrderCase cases[] = {
      {{3, 5, 5, 1}, 1, {2, 1, 0, 3}, 1},
      {{3, 5, 5, 1}, drawsMax, {1, 2, 0, 3}, 1},
      {{7, 7, 7}, 1, {1, 2, 0}, 3},
      {{1, 2, 3, 4}, 1, {3, 2, 1, 0}, 0},
      {{-4}, 1, {0}, 0},
  };
  for (const OrderCase& c : cases) {
    random.SetState(c.state);
    EXPECT_EQ(OrderOf(c.gains, random), c.order) << ::testing::PrintToString(c.gains);
    std::uint32_t expected = c.state;
    for (int i = 0; i < c.draws; ++i) expected = expected * 214013u + 2531011u;
    EXPECT_EQ(random.State(), expected) << ::testing::PrintToString(c.gains);
  }
}

TEST(ListCandidates, FindsBothSidesMovesInTheStandardStart) {
  const Position start = StartPosition();
  Position work = start;
  const CandidateList list = ListCandidates(start, work, kWhite, kComputerNormal);
  EXPECT_EQ(list.count, 36);
  EXPECT_EQ(list.opponentMoves, 36);
  EXPECT_FALSE(list.immediateWin);
  EXPECT_EQ(std::memcmp(&work, &start, sizeof start), 0);
  EXPECT_EQ(list.candidates[0].pieceIndex, 11);
  EXPECT_EQ(list.candidates[list.count - 1].pieceIndex, 0);
}

// The opponent's tries from one slot that TryMove accepts, each on a fresh copy.
int AcceptedTries(const Position& position, int colour, int slot) {
  int count = 0;
  for (int d = 1; d <= 9; ++d) {
    Position trial = position;
    count += IsAccepted(TryMove(trial, colour, slot, d, kComputerNormal)) ? 1 : 0;
  }
  return count;
}

int AcceptedTries(const Position& position, int colour, int fromSlot, int toSlot) {
  int count = 0;
  for (int slot = fromSlot; slot <= toSlot; ++slot) count += AcceptedTries(position, colour, slot);
  return count;
}

// White takes one of black's pieces, so black has 11 pieces and its slot 11 is stale,
// still naming the square of the piece that moved into the captured one's slot.
TEST(ListCandidates, CountsTheOpponentOverTheMoversSlotNumbers) {
  Position position = StartPosition();
  ASSERT_EQ(TryMove(position, kWhite, 2, kDownLeft, kComputerNormal), Captured);
  ASSERT_EQ(position.pieceCount[1], 11);

  Position work = position;
  const CandidateList whiteToMove = ListCandidates(position, work, kWhite, kComputerNormal);
  EXPECT_EQ(whiteToMove.opponentMoves, AcceptedTries(position, kBlack, 0, 11));
  EXPECT_GT(AcceptedTries(position, kBlack, 11), 0) << "the stale slot counts";

  work = position;
  const CandidateList blackToMove = ListCandidates(position, work, kBlack, kComputerNormal);
  EXPECT_EQ(blackToMove.opponentMoves, AcceptedTries(position, kWhite, 0, 10));
  EXPECT_GT(AcceptedTries(position, kWhite, 11), 0) << "white's slot 11 is left out";
}

class ChooseMoveTest : public ::testing::Test {
 protected:
  MoveChoice Choose(const Position& position, Colour mover, int level = 3) {
    return computer.ChooseMove(view, position, mover, level, kComputerNormal);
  }

  ComputerPlayer computer;
  RecordingView view;
};

TEST_F(ChooseMoveTest, SearchesTheOrderedCandidates) {
  const Position start = StartPosition();
  const MoveChoice choice = Choose(start, Colour::White, 1);
  EXPECT_EQ(choice.depth, 1);
  EXPECT_EQ(choice.mover, Colour::White);
  EXPECT_FALSE(choice.immediateWin);
  EXPECT_EQ(std::memcmp(&choice.workPosition, &start, sizeof(Position)), 0);
  std::vector<std::string> expected = {"turn 108", "candidates 36"};
  expected.insert(expected.end(), 36, "candidate");
  EXPECT_EQ(view.calls, expected);
  Position after = start;
  EXPECT_NE(TryMove(after, kWhite, choice.pieceIndex, choice.direction, kComputerNormal), Illegal);
}

// Black's last slot, on (6,5), first tries up and right, to (7,4), next to its (6,3).
TEST_F(ChooseMoveTest, ReturnsAConnectingMoveWithoutASearch) {
  const Position position =
      PositionWith({{0, 0, kWhite}, {0, 7, kWhite}, {6, 3, kBlack}, {6, 5, kBlack}});
  const MoveChoice choice = Choose(position, Colour::Black);
  EXPECT_TRUE(choice.immediateWin);
  EXPECT_EQ(choice.mover, Colour::Black);
  EXPECT_EQ(choice.pieceIndex, 1);
  EXPECT_EQ(choice.direction, kUpRight);
  EXPECT_EQ(IsConnected(choice.workPosition, kBlack), 1);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"turn 18"}));
  EXPECT_EQ(choice.depth, 0);
}

TEST_F(ChooseMoveTest, WithoutALegalMoveReturnsTheDefaultMove) {
  const Position position = PositionWith(
      {{0, 0, kWhite}, {1, 0, kBlack}, {0, 1, kBlack}, {1, 1, kBlack}, {7, 7, kBlack}});
  const MoveChoice choice = Choose(position, Colour::White);
  EXPECT_FALSE(choice.immediateWin);
  EXPECT_EQ(choice.depth, 1000);
  EXPECT_EQ(choice.pieceIndex, 0);
  EXPECT_EQ(choice.direction, 1);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"turn 9", "candidates 0"}));
}

TEST_F(ChooseMoveTest, WithoutAPieceNamesNoSlot) {
  const MoveChoice choice = Choose(PositionWith({{0, 7, kBlack}, {7, 7, kBlack}}), Colour::White);
  EXPECT_EQ(choice.pieceIndex, -1);
  EXPECT_EQ(choice.direction, 1);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"turn 0", "candidates 0"}));
}

TEST_F(ChooseMoveTest, GoesOnWhenTheOpponentIsAlreadyConnected) {
  const Position position = PositionWith(
      {{3, 3, kWhite}, {3, 4, kWhite}, {0, 0, kBlack}, {7, 7, kBlack}, {0, 7, kBlack}});
  const MoveChoice choice = Choose(position, Colour::Black);
  EXPECT_FALSE(choice.immediateWin);
  EXPECT_GT(view.Count("candidate"), 0);
  Position after = position;
  EXPECT_NE(TryMove(after, kBlack, choice.pieceIndex, choice.direction, kComputerNormal), Illegal);
}

// Each computer player draws from a generator of its own, so two games in one process
// do not change each other's moves.
TEST_F(ChooseMoveTest, TwoPlayersDrawFromGeneratorsOfTheirOwn) {
  ComputerPlayer other;
  const Position start = StartPosition();
  const MoveChoice first = Choose(start, Colour::White, 2);
  other.ChooseMove(view, start, Colour::White, 2, kComputerNormal);
  const MoveChoice second = other.ChooseMove(view, start, Colour::White, 2, kComputerNormal);
  const MoveChoice alone =
      ComputerPlayer().ChooseMove(view, start, Colour::White, 2, kComputerNormal);
  EXPECT_EQ(first.pieceIndex, alone.pieceIndex);
  EXPECT_EQ(first.direction, alone.direction);
  EXPECT_NE(computer.Random().State(), other.Random().State());
  (void)second;
}

}  // namespace
}  // namespace loa
