#pragma once

#include <bit>
#include <cstdint>
#include <optional>

#include "engine/colour.h"
#include "engine/move.h"
#include "engine/square_set.h"

namespace loa::squares {

// A set of squares, bit i standing for the square of CellIndex i (x * 8 + y), the
// engine's own cell numbering: a column is one byte of the set.
using SquareSet = std::uint64_t;

constexpr SquareSet BitOf(int square) {
  return SquareSet{1} << square;
}

// The number of squares in a set. Without the popcount instruction (the portable x86
// build) the compiler would call a library function for std::popcount; the arithmetic
// below is several times faster than that call.
constexpr int CountOf(SquareSet set) {
#if defined(__POPCNT__) || !(defined(__x86_64__) || defined(__i386__))
  return std::popcount(set);
#else
  set = set - ((set >> 1) & 0x5555555555555555ULL);
  set = (set & 0x3333333333333333ULL) + ((set >> 2) & 0x3333333333333333ULL);
  set = (set + (set >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<int>((set * 0x0101010101010101ULL) >> 56);
#endif
}

// The moves of one position fit in as many entries as the engine's move list holds.
inline constexpr int kMaxMoves = MoveList::kCapacity;

// The group of the set that holds the set's lowest square (none of an empty set).
inline SquareSet FirstGroup(SquareSet set) {
  SquareSet group = set & (~set + 1);
  for (;;) {
    const SquareSet grown = (group | Neighbours(group)) & set;
    if (grown == group) return group;
    group = grown;
  }
}

// The squares next to every group of the set (all squares for an empty set).
inline SquareSet NextToEveryGroup(SquareSet set) {
  SquareSet touching = ~SquareSet{0};
  while (set != 0 && touching != 0) {
    const SquareSet group = FirstGroup(set);
    touching &= Neighbours(group);
    set &= ~group;
  }
  return touching;
}

// True when the pieces of the set form one group through the eight neighbouring squares;
// a single piece is connected, an empty set is not.
bool IsConnected(SquareSet set);

// The number of groups the pieces of the set form.
int GroupCount(SquareSet set);

// The colour that has won once `lastMover` has moved, `moved` being its pieces and
// `other` the other colour's, as the game decides it: the mover first, so a move that
// connects both colours wins for the mover. A caller that knows the other colour lost no
// piece may pass an empty `other`, since its pieces were apart before the move.
inline std::optional<Colour> WinnerAfterMove(SquareSet moved, SquareSet other, Colour lastMover) {
  if (IsConnected(moved)) return lastMover;
  if (IsConnected(other)) return Opponent(lastMover);
  return std::nullopt;
}

}  // namespace loa::squares
