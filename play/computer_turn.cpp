#include "play/computer_turn.h"

#include "engine/connection.h"
#include "engine/move_rules.h"
#include "record/history.h"

namespace loa {

namespace {

bool HasPiece(const GameState& state, const MoveChoice& choice) {
  return choice.pieceIndex >= 0 && choice.pieceIndex < state.position.pieceCount[choice.mover - 1];
}

}  // namespace

ComputerMovePath PathOfComputerMove(const GameState& state, const MoveChoice& choice) {
  if (!HasPiece(state, choice)) return ComputerMovePath{false, 0, 0, 0, 0};
  const Square from = state.position.pieces[choice.mover - 1][choice.pieceIndex];
  const Target to = MoveTarget(state.position, from.x, from.y, choice.direction);
  return ComputerMovePath{true, from.x, from.y, to.x, to.y};
}

bool PlayComputerMove(GameState& state, const MoveChoice& choice) {
  if (HasPiece(state, choice)) {
    TryMove(state.position, choice.mover, choice.pieceIndex, choice.direction);
  }
  RecordPosition(state.position);
  return IsConnected(choice.workPosition, Opponent(choice.mover)) != 0;
}

}  // namespace loa
