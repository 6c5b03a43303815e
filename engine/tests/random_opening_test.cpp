#include "engine/random_opening.h"

#include <gtest/gtest.h>

#include "engine/connection.h"
#include "engine/legal_moves.h"
#include "engine/position.h"

namespace loa {
namespace {

TEST(RandomOpeningTest, IsLegalEndsNothingAndComesBackWithItsSeed) {
  for (const StartLayout& start : StartLayouts()) {
    const std::vector<Move> opening = RandomOpening(start, 20, 42);
    EXPECT_EQ(opening, RandomOpening(start, 20, 42)) << start.cliName;
    Position position{};
    SetupPosition(position, start.layout);
    Colour side = Colour::White;
    for (const Move& move : opening) {
      ASSERT_TRUE(FindMove(position, side, move.from, move.to)) << start.cliName;
      Play(position, move, kCellsOnly);
      EXPECT_FALSE(WinnerAfterMove(position, side)) << start.cliName;
      side = Opponent(side);
    }
  }
}

}  // namespace
}  // namespace loa
