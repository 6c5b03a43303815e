#include "ui/move_targets.h"

namespace loa {

namespace {

bool OnBoard(const Target& target) {
  return target.x >= 0 && target.x < 8 && target.y >= 0 && target.y < 8;
}

}  // namespace

int LiveSlotAt(const Position& position, int colour, int x, int y) {
  if (colour != kWhite && colour != kBlack) return -1;
  for (int slot = 0; slot < position.pieceCount[colour - 1]; ++slot) {
    const Square square = position.pieces[colour - 1][slot];
    if (square.x == x && square.y == y) return slot;
  }
  return -1;
}

MoveTargets TargetsOf(const Position& position, int x, int y) {
  MoveTargets targets;
  if (!OnBoard(Target{x, y})) return targets;
  const int colour = position.cells[CellIndex(x, y)];
  for (int direction = 1; direction <= 9; ++direction) {
    if (direction == kNoDirection) continue;
    const Target target = MoveTarget(position, x, y, direction);
    if ((target.x == x && target.y == y) || !OnBoard(target)) continue;
    Position trial = position;
    const int slot = LiveSlotAt(trial, colour, x, y);
    if (slot < 0) continue;
    const int result = TryMove(trial, colour, slot, direction);
    if (result == Moved || result == Captured) targets.squares[targets.count++] = target;
  }
  return targets;
}

}  // namespace loa
