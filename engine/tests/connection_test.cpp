#include "engine/connection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/start_layouts.h"
#include "testing/positions.h"

namespace loa {
namespace {

using testing::WithPieces;

struct ConnectionCase {
  const char* name;
  std::vector<testing::PlacedPiece> pieces;
  int white;
  int black;
};

class Connection : public ::testing::TestWithParam<ConnectionCase> {};

TEST_P(Connection, DecidesTheGroup) {
  const Position position = WithPieces(GetParam().pieces);
  EXPECT_EQ(IsConnected(position, kWhite), GetParam().white);
  EXPECT_EQ(IsConnected(position, kBlack), GetParam().black);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Connection,
    ::testing::Values(
        ConnectionCase{"OnePieceAndNone", {{5, 5, '1'}}, 1, 0},
        ConnectionCase{"CornersTouching", {{2, 2, '1'}, {3, 3, '1'}, {7, 7, '2'}}, 1, 1},
        ConnectionCase{"GapOfOneSquare", {{2, 2, '1'}, {4, 2, '1'}}, 0, 0},
        ConnectionCase{"OnlyThroughTheOtherColour", {{2, 2, '1'}, {3, 2, '2'}, {4, 2, '1'}}, 0, 1},
        ConnectionCase{"SnakeAcrossTheBoard",
                       {{0, 0, '1'},
                        {1, 1, '1'},
                        {2, 0, '1'},
                        {3, 1, '1'},
                        {4, 2, '1'},
                        {5, 3, '1'},
                        {6, 4, '1'},
                        {7, 5, '1'},
                        {7, 7, '2'},
                        {0, 7, '2'}},
                       1,
                       0},
        ConnectionCase{"EdgesDoNotWrap", {{7, 0, '1'}, {0, 1, '1'}}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConnectionOfLayouts, NoStartLayoutIsConnected) {
  for (const StartLayout& entry : StartLayouts()) {
    Position position{};
    SetupPosition(position, entry.layout);
    EXPECT_EQ(IsConnected(position, kWhite), 0) << entry.menuText;
    EXPECT_EQ(IsConnected(position, kBlack), 0) << entry.menuText;
  }
}

TEST(ConnectionOfLayouts, SlotOrderDoesNotMatter) {
  std::mt19937 random(7);
  Position position = WithPieces({{2, 2, '1'}, {3, 3, '1'}, {4, 4, '1'}, {4, 5, '1'}, {1, 1, '1'}});
  for (int shuffle = 0; shuffle < 20; ++shuffle) {
    std::shuffle(position.pieces[0], position.pieces[0] + position.pieceCount[0], random);
    EXPECT_EQ(IsConnected(position, kWhite), 1);
  }
  position.pieces[0][2] = Square{6, 6};  // a piece cut off from the group
  EXPECT_EQ(IsConnected(position, kWhite), 0);
}

// A list that names one square twice counts two pieces; the group must reach both.
TEST(ConnectionOfLayouts, ListNamingASquareTwiceCountsEverySlot) {
  Position position = WithPieces({{2, 2, '1'}, {3, 3, '1'}, {6, 6, '1'}});
  position.pieces[0][2] = Square{3, 3};
  EXPECT_EQ(IsConnected(position, kWhite), 1);
  position.pieces[0][0] = Square{6, 6};
  position.pieces[0][1] = Square{6, 6};
  position.pieces[0][2] = Square{0, 0};
  EXPECT_EQ(IsConnected(position, kWhite), 0);
}

}  // namespace
}  // namespace loa
