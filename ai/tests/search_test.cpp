#include "ai/search.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "ai/tests/recording_view.h"
#include "engine/connection.h"
#include "engine/move_rules.h"
#include "testing/positions.h"

namespace loa {
namespace {

using testing::PositionWith;
using testing::StartPosition;

constexpr int kInfinity = kScoreInfinity;
constexpr CaptureValues kNormalStyle{4, 4};

// Every test runs on one thread and on two with the smallest split depth, so that even
// these small searches share their nodes.
class Search : public ::testing::TestWithParam<int> {
 protected:
  Search() {
    search.SetThreads(GetParam());
    search.SetSplitRule(2, 0);
  }

  int AlphaBeta(const Position& position, int depth, int justMoved, int alpha, int beta) {
    return search.AlphaBeta(position, depth, justMoved, alpha, beta, kNormalStyle);
  }

  // Runs SearchRoot and keeps what it reports.
  int Root(const Position& position, int depth, int justMoved,
           const std::vector<MoveCandidate>& candidates) {
    const RootChoice choice =
        search.SearchRoot(progress, position, depth, justMoved, candidates, kNormalStyle);
    pieceIndex = choice.pieceIndex;
    direction = choice.direction;
    return choice.value;
  }

  AlphaBetaSearch search;
  RecordingView progress;
  int pieceIndex = -7;
  int direction = -7;
};

INSTANTIATE_TEST_SUITE_P(Threads, Search, ::testing::Values(1, 2));

// White on (3,3) and (3,4) forms one group; black's two corners do not.
const Position kWhiteConnected =
    PositionWith({{3, 3, kWhite}, {3, 4, kWhite}, {0, 0, kBlack}, {7, 7, kBlack}});

// White's only piece is shut in its corner by black, so white has no legal move; black
// is not connected because of its far corner piece.
const Position kWhiteShutIn =
    PositionWith({{0, 0, kWhite}, {1, 0, kBlack}, {0, 1, kBlack}, {1, 1, kBlack}, {7, 7, kBlack}});

TEST_P(Search, ConnectedSideThatJustMovedLosesAtAnyDepth) {
  EXPECT_EQ(AlphaBeta(kWhiteConnected, 0, kWhite, -kInfinity, kInfinity), -5000);
  EXPECT_EQ(AlphaBeta(kWhiteConnected, 3, kWhite, -kInfinity, kInfinity), -5003);
  EXPECT_EQ(search.LastStats().nodes, 1u);
}

TEST_P(Search, LeafIsTheScoreDifferenceForTheSideToMove) {
  Position position =
      PositionWith({{0, 0, kWhite}, {2, 0, kWhite}, {0, 7, kBlack}, {7, 7, kBlack}});
  position.score[0] = 40;
  position.score[1] = 35;
  EXPECT_EQ(AlphaBeta(position, 0, kBlack, -kInfinity, kInfinity), 5);
  EXPECT_EQ(AlphaBeta(position, 0, kWhite, -kInfinity, kInfinity), -5);
}

TEST_P(Search, NodeWithoutLegalMoveReturnsItsAlpha) {
  const Position noPieces = PositionWith({{0, 7, kBlack}, {7, 7, kBlack}});
  for (const Position& position : {kWhiteShutIn, noPieces}) {
    for (int depth : {1, 2, 5}) {
      EXPECT_EQ(AlphaBeta(position, depth, kBlack, -77, 88), -77);
      EXPECT_EQ(search.LastStats().nodes, 1u);
    }
  }
}

// White's last slot, on (7,1), first tries up (off the board), then takes black's
// (7,3) below it, which leaves black a single piece and so connected. A later move of
// white's (5,1) to (6,0) would connect white.
TEST_P(Search, CaptureThatConnectsTheCapturedSideLosesTheWholeNode) {
  const Position position =
      PositionWith({{5, 1, kWhite}, {7, 1, kWhite}, {7, 3, kBlack}, {0, 7, kBlack}});
  Position connecting = position;
  ASSERT_EQ(TryMove(connecting, kWhite, 0, kUpRight, kNormalStyle), MoveResult::Moved);
  ASSERT_EQ(IsConnected(connecting, kWhite), 1);

  EXPECT_EQ(AlphaBeta(position, 1, kBlack, -kInfinity, kInfinity), -5001);
  EXPECT_EQ(AlphaBeta(position, 3, kBlack, -kInfinity, kInfinity), -5003);
  EXPECT_EQ(search.LastStats().nodes, 1u);
}

TEST_P(Search, RootWithoutCandidatesKeepsItsDefaults) {
  const Position start = StartPosition();
  EXPECT_EQ(Root(start, 3, kBlack, {}), -kInfinity);
  EXPECT_EQ(progress.calls, std::vector<std::string>{"candidates 0"});
  EXPECT_EQ(pieceIndex, 11);
  EXPECT_EQ(direction, 1);
}

TEST_P(Search, RejectedCandidateStillStepsTheProgress) {
  const Position start = StartPosition();
  EXPECT_EQ(Root(start, 2, kBlack, {{0, kUp, 0}}), -kInfinity);
  EXPECT_EQ(progress.calls, (std::vector<std::string>{"candidates 1", "candidate"}));
  EXPECT_EQ(pieceIndex, 11);

  progress.calls.clear();
  Root(start, 2, kBlack, {{0, kUp, 0}, {0, kDown, 0}});
  EXPECT_EQ(progress.calls, (std::vector<std::string>{"candidates 2", "candidate", "candidate"}));
  EXPECT_EQ(pieceIndex, 0);
  EXPECT_EQ(direction, kDown);
}

// The standard start is symmetric about its middle column, so white's slot 0 and slot
// 10 going down two squares are worth the same at every depth.
TEST_P(Search, EqualCandidatesKeepTheEarlierOne) {
  const Position start = StartPosition();
  const MoveCandidate left{0, kDown, 0};
  const MoveCandidate right{10, kDown, 0};
  for (int depth : {1, 3}) {
    const int leftFirst = Root(start, depth, kBlack, {left, right});
    EXPECT_EQ(pieceIndex, 0) << depth;
    EXPECT_EQ(Root(start, depth, kBlack, {right, left}), leftFirst);
    EXPECT_EQ(pieceIndex, 10) << depth;
  }
}

// White's (4,3) moving up and left lands on (3,2), next to its (2,2): connected.
TEST_P(Search, AtRootDepthOneAConnectingMoveIsWorth5000) {
  const Position position =
      PositionWith({{2, 2, kWhite}, {4, 3, kWhite}, {0, 7, kBlack}, {7, 0, kBlack}});
  const MoveCandidate plain{0, kDown, 0};
  const MoveCandidate connecting{1, kUpLeft, 0};
  Position after = position;
  ASSERT_EQ(TryMove(after, kWhite, plain.pieceIndex, plain.direction, kNormalStyle),
            MoveResult::Moved);

  EXPECT_EQ(Root(position, 1, kBlack, {plain}), after.score[0] - after.score[1]);
  EXPECT_EQ(Root(position, 1, kBlack, {plain, connecting}), 5000);
  EXPECT_EQ(pieceIndex, 1);
  EXPECT_EQ(direction, kUpLeft);
}

TEST_P(Search, AtRootDepthOneTheFirstLargestGainWins) {
  const Position start = StartPosition();
  std::vector<MoveCandidate> candidates;
  int bestGain = -kInfinity;
  MoveCandidate best{};
  for (int slot = 11; slot >= 0; --slot) {
    for (int d = 1; d <= 9; ++d) {
      Position after = start;
      if (TryMove(after, kWhite, slot, d, kNormalStyle) == MoveResult::Illegal) continue;
      const int gain = after.score[0] - after.score[1];
      candidates.push_back({slot, d, gain});
      if (gain > bestGain) bestGain = gain, best = candidates.back();
    }
  }
  EXPECT_EQ(Root(start, 1, kBlack, candidates), bestGain);
  EXPECT_EQ(pieceIndex, best.pieceIndex);
  EXPECT_EQ(direction, best.direction);
}

// Black's (1,3) moving up to (1,1) shuts white's only piece in its corner: white has no
// move left, which is worth 999999 to black, and the search stops at once.
TEST_P(Search, CandidateThatLeavesTheOpponentNoMoveIsTakenAtOnce) {
  const Position position = PositionWith(
      {{0, 0, kWhite}, {0, 1, kBlack}, {1, 0, kBlack}, {1, 3, kBlack}, {7, 7, kBlack}});
  const MoveCandidate elsewhere{3, kUp, 0};
  const MoveCandidate shutting{2, kUp, 0};
  const MoveCandidate never{0, kDown, 0};
  EXPECT_EQ(Root(position, 2, kWhite, {elsewhere, shutting, never}), kInfinity);
  EXPECT_EQ(pieceIndex, 2);
  EXPECT_EQ(direction, kUp);
  EXPECT_EQ(progress.Count("candidate"), 2);
}

// A stop request that is down changes nothing, not even the node count; one that is up
// stops the search at its first node, on square sets and on whole records (a cell that
// holds no piece of a list keeps a position off the square sets).
TEST_P(Search, StopRequestStopsTheSearchOnlyWhenRaised) {
  Position oddCell = StartPosition();
  oddCell.cells[CellIndex(3, 3)] = 3;
  ASSERT_FALSE(BoardOf(oddCell).has_value());
  for (const Position& position : {StartPosition(), oddCell}) {
    search.SetStopRequest(nullptr);
    const int value = AlphaBeta(position, 4, kBlack, -kInfinity, kInfinity);
    const SearchStats free = search.LastStats();
    ASSERT_FALSE(free.stopped);
    std::atomic<bool> stop = false;
    search.SetStopRequest(&stop);
    EXPECT_EQ(AlphaBeta(position, 4, kBlack, -kInfinity, kInfinity), value);
    EXPECT_EQ(search.LastStats().nodes, free.nodes);
    EXPECT_FALSE(search.LastStats().stopped);
    stop = true;
    EXPECT_EQ(AlphaBeta(position, 4, kBlack, -kInfinity, kInfinity), 0);
    EXPECT_TRUE(search.LastStats().stopped);
    EXPECT_EQ(search.LastStats().nodes, 1u);
  }
}

TEST_P(Search, StoreGrowsToAnyDepth) {
  search.SetNodeLimit(50'000);
  const Position start = StartPosition();
  AlphaBeta(start, 1000, kBlack, -kInfinity, kInfinity);
  EXPECT_TRUE(search.LastStats().stopped);
  EXPECT_EQ(search.LastStats().nodes, 50'000u);
}

}  // namespace
}  // namespace loa
