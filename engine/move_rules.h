#pragma once

#include <array>

#include "engine/position.h"

namespace loa {

// Direction codes 1 to 9 follow code = 5 - 3 * dx + dy, with x to the right and y
// downwards; 5 is no direction.
enum Direction : int {
  kUpRight = 1,
  kRight = 2,
  kDownRight = 3,
  kUp = 4,
  kNoDirection = 5,
  kDown = 6,
  kUpLeft = 7,
  kLeft = 8,
  kDownLeft = 9,
};

enum class MoveResult : int {
  Illegal = 0,
  Moved = 1,
  Captured = 2,
  BadDirection = 6,
};

constexpr bool IsAccepted(MoveResult result) {
  return result == MoveResult::Moved || result == MoveResult::Captured;
}

// What a captured piece is worth to its owner, [white, black]. The play style sets
// them; a capture credits the captured colour with its value.
using CaptureValues = std::array<int, 2>;

struct Step {
  int dx;
  int dy;
};

inline constexpr Step kDirectionSteps[10] = {{0, 0}, {1, -1}, {1, 0},   {1, 1},  {0, -1},
                                             {0, 0}, {0, 1},  {-1, -1}, {-1, 0}, {-1, 1}};

// The one-square step of a direction code 1 to 9 (code 5 gives (0, 0)).
constexpr Step DirectionStep(int direction) {
  return direction >= 1 && direction <= 9 ? kDirectionSteps[direction] : Step{0, 0};
}

// The direction pointing from one square towards another, from the signs of the offsets.
int DirectionTowards(int fromX, int fromY, int toX, int toY);

// Where a piece on (x, y) would land in the direction, read from the one line count;
// nothing is checked, so the result may lie off the board. Not for code 5.
Square MoveTarget(const Position& position, int x, int y, int direction);

// Checks the move of the piece in the given slot of the player's list and, when it is
// legal, applies it, capture included. The slot is trusted: a stale slot is moved from
// the square it still holds. Player 0 is accepted as a move that changes nothing.
// A capture credits the captured colour with its capture value.
MoveResult TryMove(Position& position, int player, int slot, int direction,
                   const CaptureValues& captureValues);

}  // namespace loa
