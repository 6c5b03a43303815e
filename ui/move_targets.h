#pragma once

#include "engine/move_rules.h"
#include "engine/position.h"

namespace loa {

// The squares, 0-based, that the piece on (x, y) can move to: those on which a move of
// it, tried on a copy of the position, is accepted.
struct MoveTargets {
  int count = 0;
  Square squares[8];
};

MoveTargets TargetsOf(const Position& position, int x, int y);

}  // namespace loa
