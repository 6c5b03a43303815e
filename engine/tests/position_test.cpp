#include "engine/position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "testing/positions.h"

namespace loa {
namespace {

using testing::FromLayout;
using testing::LayoutWith;

std::vector<std::pair<int, int>> Slots(const Position& position, int colour) {
  std::vector<std::pair<int, int>> squares;
  for (int slot = 0; slot < position.pieceCount[colour - 1]; ++slot) {
    squares.emplace_back(position.pieces[colour - 1][slot].x, position.pieces[colour - 1][slot].y);
  }
  return squares;
}

TEST(SetupPosition, StandardStartHasItsCountsScoresAndSlots) {
  const Position position = FromLayout(NormalLayout);
  EXPECT_EQ(position.pieceCount[0], 12);
  EXPECT_EQ(position.pieceCount[1], 12);
  EXPECT_EQ(position.score[0], 24);
  EXPECT_EQ(position.score[1], 24);
  const int lineCounts[8] = {6, 2, 2, 2, 2, 2, 2, 6};
  const int diagonalCounts[15] = {0, 2, 2, 2, 2, 2, 2, 0, 2, 2, 2, 2, 2, 2, 0};
  EXPECT_TRUE(std::equal(lineCounts, lineCounts + 8, position.xCount));
  EXPECT_TRUE(std::equal(lineCounts, lineCounts + 8, position.yCount));
  EXPECT_TRUE(std::equal(diagonalCounts, diagonalCounts + 15, position.sumDiagCount));
  EXPECT_TRUE(std::equal(diagonalCounts, diagonalCounts + 15, position.diffDiagCount));

  const std::vector<std::pair<int, int>> white = {{1, 0}, {1, 7}, {2, 0}, {2, 7}, {3, 0}, {3, 7},
                                                  {4, 0}, {4, 7}, {5, 0}, {5, 7}, {6, 0}, {6, 7}};
  const std::vector<std::pair<int, int>> black = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6},
                                                  {7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}};
  EXPECT_EQ(Slots(position, kWhite), white);
  EXPECT_EQ(Slots(position, kBlack), black);
}

TEST(SetupPosition, EmptyLayoutGivesAnEmptyRecord) {
  Position position;
  std::fill(reinterpret_cast<char*>(&position), reinterpret_cast<char*>(&position + 1), 0x5a);
  SetupPosition(position, LayoutWith({}));
  const Position zero{};
  EXPECT_EQ(std::memcmp(&position, &zero, sizeof position), 0);
}

TEST(SetupPosition, SinglePieceCountsOnItsFourLines) {
  const Position position = FromLayout(LayoutWith({{3, 4, '1'}}));
  EXPECT_EQ(position.score[0], 13);
  EXPECT_EQ(position.score[1], 0);
  EXPECT_EQ(position.pieceCount[0], 1);
  EXPECT_EQ(position.pieceCount[1], 0);
  EXPECT_EQ(position.xCount[3], 1);
  EXPECT_EQ(position.yCount[4], 1);
  EXPECT_EQ(position.sumDiagCount[7], 1);
  EXPECT_EQ(position.diffDiagCount[8], 1);
}

TEST(SetupPosition, UnknownCharacterLeavesItsValueAndMakesNoPiece) {
  const Position position = FromLayout(LayoutWith({{2, 5, '3'}}));
  EXPECT_EQ(position.cells[CellIndex(2, 5)], 3);
  EXPECT_EQ(position.pieceCount[0] + position.pieceCount[1], 0);
  EXPECT_EQ(position.xCount[2], 0);
}

TEST(SetupPosition, PiecesBeyondTheSixteenthStayOffTheBoard) {
  Layout layout;
  layout.fill('1');
  const Position position = FromLayout(layout);
  EXPECT_EQ(position.pieceCount[0], kSlotsPerColour);
  EXPECT_EQ(std::count(position.cells, position.cells + 64, 1), kSlotsPerColour);
  EXPECT_EQ(std::count(position.cells, position.cells + 64, 0), 64 - kSlotsPerColour);
  EXPECT_EQ(position.xCount[0] + position.xCount[1], kSlotsPerColour);
  EXPECT_EQ(position.xCount[2], 0);
}

TEST(SetupPosition, SettingUpAgainRenumbersSlotsAndDropsStaleState) {
  Position position = FromLayout(NormalLayout);
  position.pieces[0][12] = Square{5, 5};
  position.score[1] += 7;
  std::swap(position.pieces[1][0], position.pieces[1][11]);
  SetupPosition(position, LayoutOf(position));
  const Position fresh = FromLayout(NormalLayout);
  EXPECT_EQ(std::memcmp(&position, &fresh, sizeof position), 0);
}

TEST(SquareValue, RunsFromCornersToCentreAndIsSymmetric) {
  for (int colour = 0; colour < 2; ++colour) {
    EXPECT_EQ(squareValue[colour][0][0], 0);
    EXPECT_EQ(squareValue[colour][3][4], 13);
    EXPECT_EQ(squareValue[colour][1][6], 8);
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(squareValue[colour][x][y], squareValue[colour][y][x]);
        EXPECT_EQ(squareValue[colour][x][y], squareValue[colour][7 - x][y]);
      }
  }
}

}  // namespace
}  // namespace loa
