#pragma once

#include <optional>

#include "engine/colour.h"
#include "engine/move.h"
#include "engine/move_rules.h"
#include "engine/position.h"

namespace loa {

// The colour's legal moves, in the order the computer's candidate list tries them: from
// the last live slot of the piece list down to the first, and for each piece the
// directions in code order.
MoveList LegalMoves(const Position& position, Colour colour);

// The colour's legal move of the piece on `from` that lands on `to`, if there is one.
// The direction follows the signs of the offsets, so a square off the piece's lines is
// never reached, and a square holding one of the colour's own pieces never either.
std::optional<Move> FindMove(const Position& position, Colour colour, Square from, Square to);

// Capture values for a position played only for where its pieces stand, as the rules,
// the files and the referees play them: the scores that captures adjust play no part.
inline constexpr CaptureValues kCellsOnly = {0, 0};

// Plays a move found in this position, capture included; a capture credits the captured
// colour with its capture value. Returns the rules' result, which for such a move is
// always Moved or Captured.
MoveResult Play(Position& position, const Move& move, const CaptureValues& captureValues);

// How many moves the colour's slots 0 .. slotCount - 1 make, stale slots included: the
// computer's estimate of its opponent's mobility, which runs over the computer's own
// slot numbers. A stale slot is tried from the square it still holds, as TryMove does.
int CountSlotMoves(const Position& position, Colour colour, int slotCount);

}  // namespace loa
