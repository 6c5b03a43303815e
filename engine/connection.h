#pragma once

#include "engine/position.h"

namespace loa {

// 1 when all live pieces of the colour form one group, linked through the eight
// neighbouring squares; 0 otherwise. A colour with a single piece is connected, one
// with no piece is not. Only the colour's piece list is read.
int IsConnected(const Position& position, int colour);

}  // namespace loa
