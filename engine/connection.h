#pragma once

#include <optional>

#include "engine/colour.h"
#include "engine/position.h"

namespace loa {

// 1 when all live pieces of the colour form one group, linked through the eight
// neighbouring squares; 0 otherwise. A colour with a single piece is connected, one
// with no piece is not. Only the colour's piece list is read.
int IsConnected(const Position& position, int colour);

// The colour that has won after a move of lastMover: one whose pieces form one group.
// The mover counts first, so a move that joins both colours wins.
std::optional<Colour> WinnerAfterMove(const Position& position, Colour lastMover);

}  // namespace loa
