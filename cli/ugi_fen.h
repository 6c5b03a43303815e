#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/colour.h"
#include "engine/position.h"

namespace loa::cli {

// A position as the engine protocol writes it in one line (docs/engine-protocol.md):
// the rows from the top of the unrotated board down, separated by '/', each from its
// left square, 'W' a white piece, 'B' a black one and a digit a run of empty squares;
// then a space and the side to move, 'w' or 'b'. The standard start is
// "1WWWWWW1/B6B/B6B/B6B/B6B/B6B/B6B/1WWWWWW1 w".
struct FenPosition {
  Layout layout;
  Colour sideToMove;
};

std::string FenOf(const FenPosition& position);

// The position of the two words of a FEN, letters in either case; nothing, with the
// reason in problem, for anything else, also for a board that no game can begin on
// (SetupProblem).
std::optional<FenPosition> ReadFen(std::string_view rows, std::string_view side,
                                   std::string& problem);

}  // namespace loa::cli
