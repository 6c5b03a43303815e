#pragma once

#include <cstdint>

#include "ai/squares/square_set.h"
#include "engine/move_rules.h"
#include "engine/position.h"

namespace loa::squares {

// The four lines through a square: column, row, and the diagonals of constant x + y and
// constant y - x.
enum LineKind : int { kColumn = 0, kRow = 1, kSumDiagonal = 2, kDiffDiagonal = 3 };

constexpr LineKind KindOf(int direction) {
  switch (direction) {
    case kUp:
    case kDown:
      return kColumn;
    case kRight:
    case kLeft:
      return kRow;
    case kUpRight:
    case kDownLeft:
      return kSumDiagonal;
    default:
      return kDiffDiagonal;
  }
}

// The eight direction codes of the move rules in the order of the reach and ray tables:
// two opposite ones per line, so that direction d follows the line of kind d / 2.
inline constexpr int kDirections[8] = {kDown,    kUp,       kRight,     kLeft,
                                       kUpRight, kDownLeft, kDownRight, kUpLeft};

struct LineTables {
  // [kind][square]: every square of the line through the square, the square included.
  SquareSet line[4][64];
  // [d][square][n]: the square n steps away in direction kDirections[d], or the square
  // itself when that is off the board: a piece never moves onto its own colour, so such a
  // target drops out with the moves onto an own piece.
  std::uint8_t reach[8][64][9];
  // [d][square]: the squares beyond the square in direction kDirections[d].
  SquareSet ray[8][64];
};

constexpr bool OnLine(int kind, int x, int y, int lx, int ly) {
  switch (kind) {
    case kColumn:
      return lx == x;
    case kRow:
      return ly == y;
    case kSumDiagonal:
      return lx + ly == x + y;
    default:
      return ly - lx == y - x;
  }
}

constexpr LineTables MakeLineTables() {
  LineTables t{};
  for (int s = 0; s < 64; ++s) {
    const int x = s >> 3;
    const int y = s & 7;
    for (int kind = 0; kind < 4; ++kind)
      for (int other = 0; other < 64; ++other)
        if (OnLine(kind, x, y, other >> 3, other & 7)) t.line[kind][s] |= BitOf(other);
    for (int d = 0; d < 8; ++d) {
      const Step step = kDirectionSteps[kDirections[d]];
      for (int n = 0; n <= 8; ++n) {
        const int nx = x + step.dx * n;
        const int ny = y + step.dy * n;
        const bool on = nx >= 0 && nx < 8 && ny >= 0 && ny < 8;
        t.reach[d][s][n] = static_cast<std::uint8_t>(on ? CellIndex(nx, ny) : s);
        if (on && n > 0) t.ray[d][s] |= BitOf(CellIndex(nx, ny));
      }
    }
  }
  return t;
}

inline constexpr LineTables kLineTables = MakeLineTables();

static_assert([] {
  for (int d = 0; d < 8; ++d)
    if (KindOf(kDirections[d]) != d / 2) return false;
  return true;
}());

// The squares the piece on `from`, one of `own`, may move to with `enemy` the other
// colour's pieces, `length[k]` being the pieces on its line of kind k.
[[gnu::always_inline]] inline SquareSet TargetsAlong(const int length[4], SquareSet own,
                                                     SquareSet enemy, int from) {
  SquareSet targets = 0;
  for (int d = 0; d < 8; ++d) {
    const int to = kLineTables.reach[d][from][length[d >> 1]];
    const SquareSet toBit = BitOf(to);
    // The squares jumped over: beyond the origin, short of the target.
    const SquareSet passed = kLineTables.ray[d][from] & ~kLineTables.ray[d][to] & ~toBit;
    if ((passed & enemy) == 0) targets |= toBit;
  }
  return targets & ~own;
}

}  // namespace loa::squares
