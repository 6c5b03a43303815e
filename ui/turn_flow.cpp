#include "ai/move_choice.h"
#include "ai/play_styles.h"
#include "engine/connection.h"
#include "engine/game_state.h"
#include "engine/move_rules.h"
#include "platform/message_box.h"
#include "play/computer_turn.h"
#include "record/history.h"
#include "ui/board_geometry.h"
#include "ui/game_dlg.h"
#include "ui/move_targets.h"

namespace loa {

namespace {

// The cell of a square counted from 1.
int CellAt(const Position& position, int column, int row) {
  return position.cells[CellIndex(column - 1, row - 1)];
}

void PassTurn() {
  gameState.sideToMove = 1 - gameState.sideToMove;
}

void ClearSelection() {
  gameState.pieceSelected = 0;
  gameState.selY = 0;
  gameState.selX = 0;
  gameState.clickY = 0;
  gameState.clickX = 0;
}

}  // namespace

// A click plays at most one human move and then at most one computer move. Before the
// first paint, or in a window too small for a square, the click has no square to
// act on and does nothing.
void CGameDlg::OnBoardClick(platform::Point point) {
  if (boardGeometry.squareSize <= 0) return;
  UpdateCaptureValues(gameState);
  RedrawAll(gameState.position);
  const int mover = gameState.sideToMove + 1;
  const BoardSquare square = SquareAtPoint(boardGeometry, point);
  gameState.clickX = square.column;
  gameState.clickY = square.row;

  if (gameState.isHuman[gameState.sideToMove] != 0) {
    if (CellAt(gameState.position, gameState.clickX, gameState.clickY) == mover) {
      SelectPiece(mover);
      return;
    }
    if (!MoveSelectedPiece(mover)) return;
  }
  if (gameState.isHuman[gameState.sideToMove] == 0) PlayComputerTurn();
}

void CGameDlg::SelectPiece(int mover) {
  DrawSelection(gameState.clickX, gameState.clickY);
  if (gameState.showTargets == 1) {
    HideTargets();
    ShowTargets();
  }
  if (gameState.selX != gameState.clickX || gameState.selY != gameState.clickY) {
    DrawSquare(gameState.selX, gameState.selY, mover);
  }
  gameState.selX = gameState.clickX;
  gameState.selY = gameState.clickY;
  gameState.pieceSelected = 1;
}

// Tries the selected piece's move towards the clicked square on a copy of the position,
// and plays it when the piece lands there. True when the turn has passed and the game
// goes on; false when nothing was played or a message ended the click.
bool CGameDlg::MoveSelectedPiece(int mover) {
  if (gameState.pieceSelected == 0) return false;
  Position trial = gameState.position;
  gameState.moveDirection =
      DirectionTowards(gameState.selX, gameState.selY, gameState.clickX, gameState.clickY);
  const int colour = CellAt(trial, gameState.selX, gameState.selY);
  const int slot = LiveSlotAt(trial, colour, gameState.selX - 1, gameState.selY - 1);
  if (slot < 0) return false;
  if (TryMove(trial, colour, slot, gameState.moveDirection) == Illegal) return false;
  if (CellAt(trial, gameState.clickX, gameState.clickY) != mover) return false;

  if (gameState.showTargets == 1) HideTargets();
  const int x0 = gameState.selX - 1;
  const int y0 = gameState.selY - 1;
  const int x1 = gameState.clickX - 1;
  const int y1 = gameState.clickY - 1;
  AnimateSlide(gameState.position, x0, y0, x1, y1);
  gameState.position = trial;
  DrawPath(gameState.position, x0, y0, x1, y1);
  DrawMarker(x0 + 1, y0 + 1, kLastMoveColour);
  DrawMarker(x1 + 1, y1 + 1, kLastMoveColour);
  ClearSelection();
  RecordPosition(gameState.position);
  return TellHumanResult(mover);
}

// The mover's own connection counts first, so a move that connects both colours wins.
bool CGameDlg::TellHumanResult(int mover) {
  const char* message = nullptr;
  if (IsConnected(gameState.position, mover)) {
    message = "You are the winner !!!!!";
  } else if (IsConnected(gameState.position, Opponent(mover))) {
    message = "You are the looser !!!!!";
  }
  if (message != nullptr) platform::ShowApplicationMessage(message);
  PassTurn();
  return message == nullptr;
}

void CGameDlg::PlayComputerTurn() {
  const MoveChoice choice = ChooseMove(*this, gameState);
  RedrawAll(gameState.position);
  const ComputerMovePath path = PathOfComputerMove(gameState, choice);
  if (path.hasPiece) AnimateSlide(gameState.position, path.fromX, path.fromY, path.toX, path.toY);
  const bool gameWasOver = PlayComputerMove(gameState, choice);
  if (path.hasPiece) {
    DrawPath(gameState.position, path.fromX, path.fromY, path.toX, path.toY);
    DrawMarker(path.fromX + 1, path.fromY + 1, kLastMoveColour);
    DrawMarker(path.toX + 1, path.toY + 1, kLastMoveColour);
  }
  if (gameWasOver) platform::ShowApplicationMessage("game is over !");
}

}  // namespace loa
