#include "engine/game_state.h"

namespace loa {

GameState gameState;

void SetStartValues(GameState& state) {
  SetupPosition(state.position, NormalLayout);
  state.isHuman[0] = 1;
  state.isHuman[1] = 0;
  state.level = 3;
  state.showTargets = 1;
  ResetTurnState(state);
}

void ResetTurnState(GameState& state) {
  state.selX = 0;
  state.selY = 0;
  state.clickX = 0;
  state.clickY = 0;
  state.pieceSelected = 0;
  state.moveDirection = 0;
  state.searchDepth = 2;
  state.sideToMove = 0;
}

}  // namespace loa
