#pragma once

#include <cstdint>

#include "ai/computer_player_view.h"
#include "engine/game_state.h"
#include "engine/position.h"

namespace loa {

// One root move: the slot of the moving piece, its direction, and the mover's score
// minus the opponent's after the move.
struct MoveCandidate {
  std::int32_t pieceIndex;
  std::int32_t direction;
  std::int32_t gain;
};

// 16 piece-list slots times the 8 directions that can be legal.
inline constexpr int kMaxCandidates = 128;

// The computer's move as handed to the turn flow.
struct MoveChoice {
  int mover;  // 1 white, 2 black
  int pieceIndex;
  int direction;
  bool immediateWin;      // announced as a win before any search
  Position workPosition;  // after a search: the position before the move; after an
                          // immediate win: the position after the winning move
};

// The computer's turn for the side to move in the state: passes the turn, lists the
// candidates, announces and returns a connecting move at once, or else chooses a depth,
// orders the candidates and searches them. The state's position is not changed.
MoveChoice ChooseMove(ComputerPlayerView& view, GameState& state = gameState);

}  // namespace loa
