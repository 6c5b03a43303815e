#include <gtest/gtest.h>

#include <vector>

#include "ai/squares/lines.h"
#include "ai/squares/placement.h"
#include "ai/squares/popcount.h"
#include "ai/squares/search_move.h"
#include "ai/squares/square_set.h"
#include "engine/legal_moves.h"
#include "engine/move_rules.h"
#include "engine/start_layouts.h"

namespace loa {
namespace {

using squares::BitOf;
using squares::SquareSet;

constexpr SquareSet kJoined = BitOf(CellIndex(0, 0)) | BitOf(CellIndex(1, 1));
constexpr SquareSet kApart = BitOf(CellIndex(0, 0)) | BitOf(CellIndex(2, 2));

struct WinCase {
  SquareSet moved;
  SquareSet other;
  std::optional<Colour> winner;  // with white the mover
};

// A move that joins both colours wins for the mover.
constexpr WinCase kWinCases[] = {
    {kJoined, kJoined, Colour::White}, {kJoined, kApart, Colour::White},
    {kApart, kJoined, Colour::Black},  {kApart, kApart, std::nullopt},
    {kApart, 0, std::nullopt},
};

struct CountCase {
  SquareSet set;
  int count;
};

constexpr CountCase kCountCases[] = {
    {0, 0},
    {1, 1},
    {SquareSet{1} << 63, 1},
    {0x8000000000000001ULL, 2},
    {0x0101010101010101ULL, 8},
    {0xF0F0F0F0F0F0F0F0ULL, 32},
    {~SquareSet{0}, 64},
};

// The arithmetic of the portable builds and the instruction count alike.
TEST(SquareSets, EveryCountGivesTheNumberOfSquares) {
  for (const CountCase& test : kCountCases) {
    EXPECT_EQ(squares::CountOf(test.set), test.count) << test.set;
    EXPECT_EQ(squares::CountWith<false>(test.set), test.count) << test.set;
    EXPECT_EQ(squares::CountWith<true>(test.set), test.count) << test.set;
  }
}

TEST(SquareSets, TheMoversConnectionCountsFirst) {
  for (const WinCase& c : kWinCases)
    EXPECT_EQ(squares::WinnerAfterMove(c.moved, c.other, Colour::White), c.winner);
}

// Every reach entry is the engine's own target of a move of that length, or the start
// square where the rules' target is off the board.
TEST(SquareSets, ReachFollowsTheMoveRules) {
  for (int s = 0; s < 64; ++s) {
    for (int d = 0; d < 8; ++d) {
      const Step step = kDirectionSteps[squares::kDirections[d]];
      for (int n = 1; n <= 8; ++n) {
        const int x = (s >> 3) + step.dx * n;
        const int y = (s & 7) + step.dy * n;
        const bool on = x >= 0 && x < 8 && y >= 0 && y < 8;
        EXPECT_EQ(squares::kLineTables.reach[d][s][n], on ? CellIndex(x, y) : s);
      }
    }
  }
}

TEST(SquareSets, EngineMovesStopAtTheFirstIllegalMove) {
  Position position{};
  SetupPosition(position, kStartLayouts[0].layout);
  const Move first = LegalMoves(position, Colour::Black)[0];
  const squares::Move legal{static_cast<std::uint8_t>(CellIndex(first.from)),
                            static_cast<std::uint8_t>(CellIndex(first.to))};
  const std::vector<squares::Move> line = {legal, legal};
  const std::vector<Move> moves = squares::EngineMoves(position, Colour::Black, line);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0], first);
}

TEST(SquareSets, APlacementRoundTripsThroughAPosition) {
  Position position{};
  SetupPosition(position, kStartLayouts[3].layout);
  const squares::Placement placement = squares::PlacementOf(position, Colour::Black);
  const squares::Placement back =
      squares::PlacementOf(squares::PositionOf(placement), Colour::Black);
  EXPECT_EQ(back.pieces[0], placement.pieces[0]);
  EXPECT_EQ(back.pieces[1], placement.pieces[1]);
  EXPECT_EQ(squares::CountOf(placement.pieces[0]), position.pieceCount[0]);
}

}  // namespace
}  // namespace loa
