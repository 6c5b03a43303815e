#include "ui/move_targets.h"

namespace loa {

namespace {

bool OnBoard(Square square) {
  return square.x >= 0 && square.x < 8 && square.y >= 0 && square.y < 8;
}

// Telling which moves are possible reads no score.
constexpr CaptureValues kAnyCaptureValues = {0, 0};

}  // namespace

MoveTargets TargetsOf(const Position& position, int x, int y) {
  MoveTargets targets;
  const Square from{static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
  if (!OnBoard(from)) return targets;
  const int colour = position.cells[CellIndex(x, y)];
  for (int direction = 1; direction <= 9; ++direction) {
    if (direction == kNoDirection) continue;
    const Square target = MoveTarget(position, x, y, direction);
    if ((target.x == x && target.y == y) || !OnBoard(target)) continue;
    Position trial = position;
    const int slot = LiveSlotAt(trial, colour, from);
    if (slot < 0) continue;
    if (IsAccepted(TryMove(trial, colour, slot, direction, kAnyCaptureValues))) {
      targets.squares[targets.count++] = target;
    }
  }
  return targets;
}

}  // namespace loa
