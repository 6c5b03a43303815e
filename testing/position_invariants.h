#pragma once

#include <gtest/gtest.h>

#include "engine/position.h"

namespace loa::testing {

// Checks that the line counts, piece counts and live slots agree with the cells, and
// that each score is the table sum plus the given capture adjustment.
inline ::testing::AssertionResult IsConsistent(const Position& position, const int adjustment[2]) {
  int xCount[8] = {}, yCount[8] = {}, sumDiag[15] = {}, diffDiag[15] = {}, pieces[2] = {};
  int score[2] = {adjustment[0], adjustment[1]};
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) {
      const int cell = position.cells[CellIndex(x, y)];
      if (cell == 0) continue;
      ++xCount[x], ++yCount[y], ++sumDiag[x + y], ++diffDiag[y - x + 7], ++pieces[cell - 1];
      score[cell - 1] += squareValue[cell - 1][x][y];
    }
  for (int i = 0; i < 8; ++i)
    if (xCount[i] != position.xCount[i] || yCount[i] != position.yCount[i])
      return ::testing::AssertionFailure() << "column or row count " << i;
  for (int i = 0; i < 15; ++i)
    if (sumDiag[i] != position.sumDiagCount[i] || diffDiag[i] != position.diffDiagCount[i])
      return ::testing::AssertionFailure() << "diagonal count " << i;
  for (int colour = 1; colour <= 2; ++colour) {
    if (pieces[colour - 1] != position.pieceCount[colour - 1])
      return ::testing::AssertionFailure() << "piece count of colour " << colour;
    if (score[colour - 1] != position.score[colour - 1])
      return ::testing::AssertionFailure() << "score of colour " << colour;
    bool seen[64] = {};
    for (int slot = 0; slot < position.pieceCount[colour - 1]; ++slot) {
      const Square square = position.pieces[colour - 1][slot];
      const int index = CellIndex(square.x, square.y);
      if (position.cells[index] != colour || seen[index])
        return ::testing::AssertionFailure() << "slot " << slot << " of colour " << colour;
      seen[index] = true;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace loa::testing
