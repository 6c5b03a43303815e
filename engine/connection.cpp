#include "engine/connection.h"

#include <cstdint>

#include "engine/square_set.h"

namespace loa {

namespace {

// The slots of a list walked as a breadth-first search, one comparison per pair. It
// serves the rare list that names a square twice, where a set of squares would count
// fewer pieces than the list holds.
int IsConnectedBySlots(const Square* slots, int count) {
  bool visited[kSlotsPerColour] = {};
  int queue[kSlotsPerColour] = {};
  int reached = 1;
  for (int i = 0; i < reached; ++i) {
    const Square from = slots[queue[i]];
    for (int k = 1; k < count; ++k) {
      if (visited[k]) continue;
      const int dx = from.x - slots[k].x;
      const int dy = from.y - slots[k].y;
      if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1) {
        visited[k] = true;
        queue[reached++] = k;
      }
    }
  }
  return reached == count ? 1 : 0;
}

}  // namespace

int IsConnected(const Position& position, int colour) {
  const int count = position.pieceCount[colour - 1];
  if (count == 1) return 1;
  if (count <= 0) return 0;
  const Square* slots = position.pieces[colour - 1];
  // A square met twice shows as a bit already set; testing that while the set is built
  // is cheaper than counting the bits afterwards.
  std::uint64_t pieces = 0;
  std::uint64_t repeated = 0;
  for (int slot = 0; slot < count; ++slot) {
    const std::uint64_t bit = SquareBit(slots[slot]);
    repeated |= pieces & bit;
    pieces |= bit;
  }
  if (repeated != 0) return IsConnectedBySlots(slots, count);

  std::uint64_t group = SquareBit(slots[0]);
  for (;;) {
    const std::uint64_t grown = (group | Neighbours(group)) & pieces;
    if (grown == group) break;
    group = grown;
  }
  return group == pieces ? 1 : 0;
}

std::optional<Colour> WinnerAfterMove(const Position& position, Colour lastMover) {
  for (const Colour colour : {lastMover, Opponent(lastMover)}) {
    if (IsConnected(position, PlayerNumber(colour))) return colour;
  }
  return std::nullopt;
}

}  // namespace loa
