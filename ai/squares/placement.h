#pragma once

#include <cstdint>

#include "ai/squares/square_set.h"
#include "engine/colour.h"
#include "engine/position.h"

namespace loa::squares {

// The square of a cell index, and back through CellIndex.
constexpr Square SquareOfCell(int cell) {
  return Square{static_cast<std::int8_t>(cell >> 3), static_cast<std::int8_t>(cell & 7)};
}

// What a search board starts from: each colour's pieces (by IndexOf) and the side to move.
struct Placement {
  SquareSet pieces[2] = {0, 0};
  Colour toMove = Colour::White;
};

// The position's cells (the piece lists are not read), with `toMove` to move; of a
// colour's pieces only the first sixteen in cell order, as SetupPosition keeps them.
Placement PlacementOf(const Position& position, Colour toMove);

// A full engine record of the same cells, set up as a new game would be.
Position PositionOf(const Placement& placement);

// The Zobrist key of the placement (see kKeys).
std::uint64_t KeyOf(const Placement& placement);

}  // namespace loa::squares
