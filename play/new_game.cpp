#include "play/new_game.h"

#include "engine/game_state.h"
#include "record/history.h"

namespace loa {

void StartNewGame(const Layout& layout) {
  SetupPosition(gameState.position, layout);
  if (layout != NormalLayout) RecordPosition(gameState.position);
  ResetTurnState(gameState);
}

}  // namespace loa
