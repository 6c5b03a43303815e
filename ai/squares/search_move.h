#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/colour.h"
#include "engine/move.h"
#include "engine/position.h"

namespace loa::squares {

// The searches' compact move: the piece on `from` goes to `to`, both cell indices. The
// default value is no move.
struct Move {
  std::uint8_t from = 0;
  std::uint8_t to = 0;

  constexpr bool IsNone() const { return from == to; }
  friend constexpr bool operator==(Move, Move) = default;
};

// The moves of a search's line as the engine names them, played out from `position`
// with `mover` first; the line ends at the first move that is not legal there.
std::vector<loa::Move> EngineMoves(Position position, Colour mover, std::span<const Move> line);

}  // namespace loa::squares
