#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/position.h"

// Moves as Lines of Action players write them: a square is its column letter 'a' to 'h'
// from the left and its row number 1 to 8 from the bottom of the unrotated board, so the
// engine's square (x, y) is written 'a' + x, 8 - y; a move is "c8-c6", a capture "c8xc6".
namespace loa::notation {

struct Move {
  Square from;
  Square to;
  bool captures;
};

// A move together with the colour that made it (1 white, 2 black).
struct PlayerMove {
  int player;
  Move move;
};

std::string SquareText(Square square);

// The capture mark is 'x' in the players' notation; SGF files write ':'.
std::string MoveText(const Move& move, char captureMark = 'x');

// A square such as "c8" or "C8".
std::optional<Square> ReadSquare(std::string_view text);

// A move such as "c8-c6", "C8xC6" or "c8:c6!?": two squares with '-', 'x' or ':' between
// them, letters in either case, any trailing '+', '!' and '?' ignored. The result's
// captures flag tells only how the move was written; the board decides what it does.
std::optional<Move> ReadMove(std::string_view text);

enum class MoveCheck {
  kMoved,
  kCaptured,
  kNoPieceOfPlayer,  // the first square does not hold a piece of the player
  kIllegal,          // the rules do not take that piece to the second square
};

// Plays the player's move from one square to another when the rules allow it, as the
// board would; otherwise the position is left as it was.
MoveCheck PlayMove(Position& position, int player, Square from, Square to);

// The player's one legal move that leads from the first position to the second, or
// nothing when no legal move of that player leads there.
std::optional<Move> FindMove(const Layout& before, const Layout& after, int player);

// The same for whichever colour moved. A move empties a square of the mover's colour and
// changes no other piece of that colour, so at most one colour can have made it; the
// side to move need not be known, which suits game files that do not store it.
std::optional<PlayerMove> FindMoveOfEitherSide(const Layout& before, const Layout& after);

}  // namespace loa::notation
