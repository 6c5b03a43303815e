#include <optional>
#include <string>

#include "messages/game_messages.h"
#include "platform/message_box.h"
#include "ui/board_geometry.h"
#include "ui/game_window.h"

namespace loa {

namespace {

// The cell of a square counted from 1.
int CellAt(const Position& position, int column, int row) {
  return position.cells[CellIndex(column - 1, row - 1)];
}

Square ZeroBased(int column, int row) {
  return Square{static_cast<std::int8_t>(column - 1), static_cast<std::int8_t>(row - 1)};
}

void Tell(std::string_view text) {
  platform::ShowApplicationMessage(std::string(text));
}

}  // namespace

// A click plays at most one human move and then at most one computer move. Before the
// first paint, or in a window too small for a square, the click has no square to
// act on and does nothing.
void GameWindow::OnBoardClick(platform::Point point) {
  if (geometry_.squareSize <= 0) return;
  game_.ApplyPlayStyle();
  RedrawAll(game_.CurrentPosition());
  const int mover = PlayerNumber(game_.SideToMove());
  const BoardSquare square = SquareAtPoint(geometry_, point);
  selection_.clickX = square.column;
  selection_.clickY = square.row;

  if (game_.IsHuman(game_.SideToMove())) {
    if (CellAt(game_.CurrentPosition(), selection_.clickX, selection_.clickY) == mover) {
      SelectPiece(mover);
      return;
    }
    if (!MoveSelectedPiece()) return;
  }
  if (!game_.IsHuman(game_.SideToMove())) PlayComputerTurn();
}

void GameWindow::SelectPiece(int mover) {
  DrawSelection(selection_.clickX, selection_.clickY);
  if (game_.Settings().showTargets) {
    HideTargets();
    ShowTargets();
  }
  if (selection_.selX != selection_.clickX || selection_.selY != selection_.clickY) {
    DrawSquare(selection_.selX, selection_.selY, mover);
  }
  selection_.selX = selection_.clickX;
  selection_.selY = selection_.clickY;
  selection_.pieceSelected = true;
}

// Plays the selected piece's move towards the clicked square when the piece lands
// there. True when the turn has passed and the game goes on; false when nothing was
// played or a message ended the click.
bool GameWindow::MoveSelectedPiece() {
  if (!selection_.pieceSelected) return false;
  const Square from = ZeroBased(selection_.selX, selection_.selY);
  const Square to = ZeroBased(selection_.clickX, selection_.clickY);
  if (!game_.AcceptsHumanMove(from, to)) return false;

  if (game_.Settings().showTargets) HideTargets();
  AnimateSlide(game_.CurrentPosition(), from.x, from.y, to.x, to.y);
  const HumanMoveOutcome outcome = game_.PlayHumanMove(from, to);
  DrawPath(game_.CurrentPosition(), from.x, from.y, to.x, to.y);
  DrawMarker(from.x + 1, from.y + 1, kLastMoveColour);
  DrawMarker(to.x + 1, to.y + 1, kLastMoveColour);
  selection_.Clear();
  if (outcome == HumanMoveOutcome::MoverWon) Tell(messages::kMoverWon);
  if (outcome == HumanMoveOutcome::MoverLost) Tell(messages::kMoverLost);
  return outcome == HumanMoveOutcome::GoesOn;
}

// The window goes on painting while the computer thinks; clicks made meanwhile wait
// until the move has been played.
void GameWindow::PlayComputerTurn() {
  std::optional<MoveChoice> chosen;
  RunInBackground([&] { chosen = game_.ChooseComputerMove(*this); });
  const MoveChoice& choice = *chosen;
  if (choice.immediateWin) Tell(messages::WinnerAnnouncement(choice.mover));
  RedrawAll(game_.CurrentPosition());
  const MovePath path = game_.PathOf(choice);
  if (path.hasPiece) {
    AnimateSlide(game_.CurrentPosition(), path.from.x, path.from.y, path.to.x, path.to.y);
  }
  const bool gameWasOver = game_.PlayComputerMove(choice);
  if (path.hasPiece) {
    DrawPath(game_.CurrentPosition(), path.from.x, path.from.y, path.to.x, path.to.y);
    DrawMarker(path.from.x + 1, path.from.y + 1, kLastMoveColour);
    DrawMarker(path.to.x + 1, path.to.y + 1, kLastMoveColour);
  }
  if (gameWasOver) Tell(messages::kGameIsOver);
}

// Marks the move the computer would choose for the person to move, without playing it;
// the marks go with the next click, as the other marks do.
void GameWindow::ShowHint() {
  if (!game_.IsHuman(game_.SideToMove())) return;
  std::optional<MoveChoice> hint;
  RunInBackground([&] { hint = game_.Hint(*this); });
  const MovePath path = game_.PathOf(*hint);
  if (!path.hasPiece || !game_.AcceptsHumanMove(path.from, path.to)) return;
  DrawMarker(path.from.x + 1, path.from.y + 1, kHintColour);
  DrawMarker(path.to.x + 1, path.to.y + 1, kHintColour);
}

}  // namespace loa
