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
  if (editor_) {
    EditSquare(point);
    return;
  }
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
  StopPositionAnalysis();

  if (game_.Settings().showTargets) HideTargets();
  Slide(game_.CurrentPosition(), from, to);
  const HumanMoveOutcome outcome = game_.PlayHumanMove(from, to);
  board_.DrawPath(game_.CurrentPosition(), from, to);
  board_.DrawMarker(from, Marker::LastMove);
  board_.DrawMarker(to, Marker::LastMove);
  selection_.Clear();
  if (outcome == HumanMoveOutcome::MoverWon) Tell(messages::kMoverWon);
  if (outcome == HumanMoveOutcome::MoverLost) Tell(messages::kMoverLost);
  return outcome == HumanMoveOutcome::GoesOn;
}

// The window goes on painting while the computer thinks; clicks made meanwhile wait
// until the move has been played. A search that was stopped plays nothing. The move
// changes the game, so an analysis of the position shown stops first, leaving the
// processor to the computer's search.
void GameWindow::PlayComputerTurn() {
  StopPositionAnalysis();
  std::optional<ComputerPlan> planned;
  const SearchLimits limits = LimitsOf(game_.Settings());
  Think([&] { planned = players_.Plan(game_, limits, *this, &stopSearch_); });
  const ComputerPlan& plan = *planned;
  if (plan.stopped) return;
  if (plan.immediateWin) Tell(messages::WinnerAnnouncement(plan.mover));
  RedrawAll(game_.CurrentPosition());
  const MovePath& path = plan.path;
  if (path.hasPiece) Slide(game_.CurrentPosition(), path.from, path.to);
  const ComputerMoveOutcome outcome = game_.CommitComputerMove(plan);
  if (path.hasPiece) {
    board_.DrawPath(game_.CurrentPosition(), path.from, path.to);
    board_.DrawMarker(path.from, Marker::LastMove);
    board_.DrawMarker(path.to, Marker::LastMove);
  }
  if (outcome == ComputerMoveOutcome::GameWasOver) Tell(messages::kGameIsOver);
}

// Marks the move the computer would choose for the person to move, without playing it;
// the marks go with the next click, as the other marks do.
void GameWindow::ShowHint() {
  if (!game_.IsHuman(game_.SideToMove())) return;
  std::optional<ComputerPlan> hint;
  const SearchLimits limits = LimitsOf(game_.Settings());
  Think([&] { hint = players_.Hint(game_, limits, *this, &stopSearch_); });
  if (stopSearch_) return;
  const MovePath& path = hint->path;
  if (!path.hasPiece || !game_.AcceptsHumanMove(path.from, path.to)) return;
  board_.DrawHint(path.from, path.to);
}

// A stopped search leaves the bar empty, as a new game finds it, not part filled.
void GameWindow::Think(const std::function<void()>& work) {
  busy_ = true;
  thinking_ = Thinking{game_.SideToMove(), std::nullopt};
  RefreshPanel();
  RunInBackground(work, [this] { stopSearch_ = true; });
  thinking_.reset();
  RefreshPanel();
  busy_ = false;
  if (stopSearch_) Progress().SetPosition(0);
}

void GameWindow::Slide(const Position& position, Square from, Square to) {
  const bool wasBusy = busy_;
  busy_ = true;
  board_.AnimateSlide(position, from, to);
  busy_ = wasBusy;
}

}  // namespace loa
