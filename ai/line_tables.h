#pragma once

#include <array>
#include <cstdint>

#include "ai/squares/lines.h"
#include "engine/move_rules.h"
#include "engine/position.h"

namespace loa::lines {

// Squares are numbered as the cells of a position and the bits of square sets are:
// CellIndex(x, y).

using squares::kColumn;
using squares::kDiffDiagonal;
using squares::KindOf;
using squares::kRow;
using squares::kSumDiagonal;
using squares::LineKind;

// The moves of a piece along one line, both ways: pair i stands for the direction
// kPairDirections[i] (way 0) and its opposite (way 1), so that the eight directions in
// increasing code are way 0 of pairs 0 to 3 and then way 1 of pairs 3 to 0.
inline constexpr int kPairDirections[4] = {kUpRight, kRight, kDownRight, kUp};

// For `n` pieces on the line: where each way lands, and the squares it passes over. A
// move that would leave the board lands on the square it starts from, which its own piece
// always blocks, so one test refuses it with the moves onto an own piece.
struct LineMoves {
  std::uint64_t between[2];
  std::uint8_t to[2];
};

// The order of the eight directions in the vector build: by the i of "the i-th direction
// in increasing code" above, first the four whose steps raise the square number, then the
// four that lower it. The order is its own inverse: lane l holds direction
// kLaneDirection[l], direction i lies in lane kLaneDirection[i].
inline constexpr int kLaneDirection[8] = {0, 1, 2, 4, 3, 5, 6, 7};

// Square values run from 0 to kMostValue.
inline constexpr int kMostValue = 13;

struct Tables {
  // [kind][square]: squares::kLineTables' lines, beside the core's other tables.
  std::uint64_t line[4][64];
  // [pair][square]: the line of the pair's directions through the square.
  std::uint64_t pairLine[4][64];
  // [pair][square][n]: the moves along the line with n pieces on it.
  LineMoves moves[4][64][9];
  // [square][pair]: the lines of the four pairs through the square, side by side.
  alignas(32) std::uint64_t pairLines[64][4];
  // [square][lane]: the squares from the square to the edge of the board in the direction
  // of the lane, the square itself left out.
  alignas(32) std::uint64_t rays[64][8];
  // [square]: the eight squares around it.
  std::uint64_t near[64];
  // [colour - 1][square]: the centralisation value.
  std::int8_t value[2][64];
  // [colour - 1][v + kMostValue + 1]: the squares worth v or more to the colour, v from
  // -(kMostValue + 1) to 2 * kMostValue + 1, so that a threshold clamped to
  // [-(kMostValue + 1), kMostValue + 1] may have any square value added to it.
  std::uint64_t worth[2][3 * kMostValue + 3];
  // [v + kMostValue + 1]: the squares worth v or more to both colours together, v from
  // -(kMostValue + 1) to 3 * kMostValue + 1, for thresholds clamped to
  // [-(kMostValue + 1), 2 * kMostValue + 1] in the same way.
  std::uint64_t worthToBoth[4 * kMostValue + 3];
};

// Built once from the move rules' steps and the centralisation table.
extern const Tables kTables;

}  // namespace loa::lines
