#pragma once

#include "ai/move_choice.h"
#include "engine/game_state.h"

namespace loa {

// Where the chosen piece stands and where its move leads, both 0-based, read before the
// move is applied. hasPiece is false when the computer has no piece left to move.
struct ComputerMovePath {
  bool hasPiece;
  int fromX;
  int fromY;
  int toX;
  int toY;
};

ComputerMovePath PathOfComputerMove(const GameState& state, const MoveChoice& choice);

// Applies the chosen move to the current position and records the result; a move that
// the rules refuse (the computer had no legal move, or no piece) records the position
// unchanged, so that every recorded node stays one turn from the one before. Returns
// true when the game was already over: the colour that did not move was found
// connected in the position the computer worked on.
bool PlayComputerMove(GameState& state, const MoveChoice& choice);

}  // namespace loa
