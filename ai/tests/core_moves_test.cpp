// The exact search's own square-set generator against the engine's LegalMoves: the same
// moves, in the same order, leading to the same positions.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "ai/search_board.h"
#include "ai/search_core.h"
#include "engine/connection.h"
#include "engine/legal_moves.h"
#include "engine/start_layouts.h"
#include "testing/positions.h"

namespace loa {
namespace {

constexpr CaptureValues kValues = {7, -3};

// Every start layout, then the positions of random games from each, with the side to move.
std::vector<std::pair<Position, Colour>> TestPositions() {
  std::vector<std::pair<Position, Colour>> positions;
  std::mt19937 random(2026);
  for (const StartLayout& start : StartLayouts()) {
    Position position = testing::FromLayout(start.layout);
    Colour side = Colour::White;
    for (int ply = 0; ply < 50; ++ply) {
      positions.push_back({position, side});
      const MoveList moves = LegalMoves(position, side);
      if (moves.empty()) break;
      Play(position, moves[static_cast<int>(random() % moves.size())], kValues);
      side = Opponent(side);
    }
  }
  return positions;
}

// Every build of the core that this processor runs.
TEST(CoreMovesTest, TheSquareSetGeneratorGivesLegalMovesInTheirOrder) {
  for (const core::Functions* build : core::BuildsForThisProcessor()) {
    const core::Functions& core = *build;
    for (const auto& [position, side] : TestPositions()) {
      const std::optional<SearchBoard> board = BoardOf(position);
      ASSERT_TRUE(board);
      auto children = std::make_unique<core::Children>();
      core.expand(*board, SideOfPlayer(PlayerNumber(Opponent(side))), kValues, *children);
      const MoveList moves = LegalMoves(position, side);
      // The list ends early only before a capture that leaves the captured side joined.
      ASSERT_LE(children->count, moves.size());
      EXPECT_EQ(children->count < moves.size(), children->lostAtEnd);
      for (int i = 0; i < children->count; ++i) {
        Position after = position;
        Play(after, moves[i], kValues);
        const std::optional<SearchBoard> expected = BoardOf(after);
        ASSERT_TRUE(expected);
        const SearchBoard& child = children->boards[i];
        EXPECT_EQ(child.pieces[0], expected->pieces[0]) << i;
        EXPECT_EQ(child.pieces[1], expected->pieces[1]) << i;
        EXPECT_EQ(child.score[0], expected->score[0]) << i;
        EXPECT_EQ(child.score[1], expected->score[1]) << i;
      }
      if (children->lostAtEnd) {
        Position after = position;
        Play(after, moves[children->count], kValues);
        EXPECT_TRUE(moves[children->count].captures);
        EXPECT_TRUE(IsConnected(after, PlayerNumber(Opponent(side))));
      }
    }
  }
}

}  // namespace
}  // namespace loa
