#pragma once

#include "engine/move_rules.h"
#include "engine/position.h"

namespace loa {

// The live slot of the colour's piece list that holds (x, y), 0-based; -1 when the
// colour is not 1 or 2 or none of its pieces stands there.
int LiveSlotAt(const Position& position, int colour, int x, int y);

// The squares, 0-based, that the piece on (x, y) can move to: those on which a move of
// it, tried on a copy of the position, is accepted.
struct MoveTargets {
  int count = 0;
  Target squares[8];
};

MoveTargets TargetsOf(const Position& position, int x, int y);

}  // namespace loa
