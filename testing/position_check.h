#pragma once

#include <string>

#include "engine/position.h"

// Checks of a position's record against its cells, free of any test framework, so that
// the unit tests, the fuzz target of the game files and the soak test of the window
// share them. Each gives the first disagreement found, in words, or an empty string.
namespace loa::position_check {

inline bool IsPiece(int cell) {
  return cell == kWhite || cell == kBlack;
}

// A cell that is neither empty nor a piece counts on no line.
inline std::string LineCountProblem(const Position& position) {
  int xCount[8] = {}, yCount[8] = {}, sumDiag[15] = {}, diffDiag[15] = {};
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      if (!IsPiece(position.cells[CellIndex(x, y)])) continue;
      ++xCount[x], ++yCount[y], ++sumDiag[x + y], ++diffDiag[y - x + 7];
    }
  }
  for (int i = 0; i < 8; ++i) {
    if (xCount[i] != position.xCount[i]) return "column count " + std::to_string(i);
    if (yCount[i] != position.yCount[i]) return "row count " + std::to_string(i);
  }
  for (int i = 0; i < 15; ++i) {
    if (sumDiag[i] != position.sumDiagCount[i] || diffDiag[i] != position.diffDiagCount[i]) {
      return "diagonal count " + std::to_string(i);
    }
  }
  return {};
}

// At most 16 pieces, as many as the colour has cells, each live slot on a square of the
// colour and no square in two slots.
inline std::string PieceListProblem(const Position& position, int colour) {
  const std::string ofColour = " of colour " + std::to_string(colour);
  const int count = position.pieceCount[colour - 1];
  if (count < 0 || count > kSlotsPerColour) return "piece count" + ofColour + " out of range";
  int cells = 0;
  for (const std::int8_t cell : position.cells) cells += cell == colour ? 1 : 0;
  if (count != cells) return "piece count" + ofColour + " against its cells";
  bool seen[64] = {};
  for (int slot = 0; slot < count; ++slot) {
    const Square square = position.pieces[colour - 1][slot];
    const bool onBoard = square.x >= 0 && square.x < 8 && square.y >= 0 && square.y < 8;
    const int index = onBoard ? CellIndex(square.x, square.y) : 0;
    if (!onBoard || position.cells[index] != colour || seen[index]) {
      return "slot " + std::to_string(slot) + ofColour;
    }
    seen[index] = true;
  }
  return {};
}

inline std::string StructuralProblem(const Position& position) {
  std::string problem = LineCountProblem(position);
  if (problem.empty()) problem = PieceListProblem(position, kWhite);
  if (problem.empty()) problem = PieceListProblem(position, kBlack);
  return problem;
}

// Each colour's score is the sum of the centralisation values of its pieces plus the
// given adjustment (what its captures were worth).
inline std::string ScoreProblem(const Position& position, const int adjustment[2]) {
  int score[2] = {adjustment[0], adjustment[1]};
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      const int cell = position.cells[CellIndex(x, y)];
      if (IsPiece(cell)) score[cell - 1] += squareValue[cell - 1][x][y];
    }
  }
  for (int colour = kWhite; colour <= kBlack; ++colour) {
    if (score[colour - 1] != position.score[colour - 1]) {
      return "score of colour " + std::to_string(colour);
    }
  }
  return {};
}

}  // namespace loa::position_check
