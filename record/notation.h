#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/colour.h"
#include "engine/move.h"
#include "engine/position.h"

// Moves as Lines of Action players write them: a square is its column letter 'a' to 'h'
// from the left and its row number 1 to 8 from the bottom of the unrotated board, so the
// engine's square (x, y) is written 'a' + x, 8 - y; a move is "c8-c6", a capture "c8xc6".
namespace loa::notation {

// A move as it is written, before the board is asked whether it can be played.
struct WrittenMove {
  Square from;
  Square to;
};

std::string SquareText(Square square);

// The capture mark is 'x' in the players' notation; SGF files write ':'.
std::string MoveText(const Move& move, char captureMark = 'x');

// A square such as "c8" or "C8".
std::optional<Square> ReadSquare(std::string_view text);

// A move such as "c8-c6", "C8xC6", "c8:c6!?" or "d4-d6#": two squares with '-', 'x' or
// ':' between them, letters in either case, any trailing '+', '#', '!' and '?' ignored.
// How a capture or a win is marked tells nothing: the board decides what the move does.
std::optional<WrittenMove> ReadMove(std::string_view text);

enum class MoveCheck {
  Legal,
  NoPieceOfPlayer,  // the first square does not hold a piece of the player
  Illegal,          // the rules do not take that piece to the second square
};

// What the board makes of a written move of the colour: the move when the rules allow it,
// or why not.
struct CheckedMove {
  MoveCheck check;
  std::optional<Move> move;
};
CheckedMove CheckMove(const Position& position, Colour colour, const WrittenMove& written);

// The one legal move, of whichever colour, that leads from the first position to the
// second; nothing when no legal move leads there. A move empties a square of the mover's
// colour and changes no other piece of that colour, so at most one colour can have made
// it. Game files of the program's own store positions only; this finds their moves.
std::optional<Move> MoveBetween(const Layout& before, const Layout& after);

}  // namespace loa::notation
