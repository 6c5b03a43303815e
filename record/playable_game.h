#pragma once

#include "engine/playable.h"
#include "record/game_record.h"

namespace loa {

// The first position of a game that cannot be played, counting from 1.
struct UnplayablePosition {
  PositionProblem problem = PositionProblem::None;
  int at = 0;
};

// Where a game read from a file cannot be played. Its first position is a set-up, held to
// SetupProblem with the game's first side to move. A later position that no move led to
// (a quarter turn, a new game) must hold a piece of each colour, unless the position
// before it already lacked one: a game that goes on after it was won may capture a
// colour's last piece, and may be turned a quarter after it was won, so neither those
// positions nor a colour joined in them are refused. Positions that moves led to are
// played as the rules play them.
UnplayablePosition FindUnplayablePosition(const GameRecord& game);

}  // namespace loa
