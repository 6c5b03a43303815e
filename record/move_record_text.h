#pragma once

#include <string>
#include <string_view>

#include "record/game_record.h"

// A game as players publish it, a numbered list of moves in their notation:
//
//   Layout: corner
//   1. b1-b3 h3-e3
//   2. b8-b6 h7xf7
//
// The first line may name the start; without it the game starts from the published
// standard start, black on the top and bottom rows, black moving first. The names are
// "standard" and "scrambled-eggs", the published starts, in which black moves first,
// and the layout names of loa-cli ("normal", "corner", ...), the program's own starts,
// in which white moves first as in the window. Each number is followed by the move of
// the side that began and the other side's answer. A later layout line begins another
// game, its moves numbered from 1, named by the layout as the window names it.
namespace loa::move_record_text {

struct ReadRecord {
  // Empty when the text was read; else where and what, "move 3, black: h7-f6 is not a
  // legal move" or "line 1: ...", and no position.
  std::string problem;
  bool tooLong = false;  // the problem is a game of more than file_io::kMaxPositions
  GameRecord game;
};

// Reads the text, a UTF-8 byte-order mark before it skipped, as players print it.
// Moves are separated by blanks, line breaks and comments in braces ("{...}", over lines
// if need be). The numbers are optional, also written against the move ("12.b1-b3"); one
// that is given must be due: "12." before the move of the side that began, "12..." or
// "12…" before the other side's answer. A move is two squares with '-', 'x' or ':'
// between them, in either case, with any trailing '+', '#', '!' and '?'; every move is
// checked with the rules for the side whose turn it is. A result ("1-0", "0-1",
// "1/2-1/2", "½-½", "*") ends its game, whatever the board says, and is not kept; only
// comments and the next game's layout line may follow it. A game of more positions than
// any game file holds is refused.
ReadRecord ReadMoveRecord(std::string_view text);

// Why the games cannot be written as a move record, empty when they can: each game's
// first position must be a start that the record can name, with the side that begins
// there to move, and every later position of the game must be reached by a move of the
// side whose turn it is. The side to move at a start is that of the game's first move,
// where there is one, else the one the record knows.
std::string WhyNotAMoveRecord(const GameRecord& game);

// The text of games that can be written: for each, the layout line (for the first game
// only unless it starts from the published standard start and holds a move or is the
// only game), then one line per number, captures marked with 'x'.
std::string FormatMoveRecord(const GameRecord& game);

}  // namespace loa::move_record_text
