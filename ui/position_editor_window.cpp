// The main window as an editor of positions: File, "Set up position".
#include <optional>
#include <string>

#include "messages/position_messages.h"
#include "platform/choice_dialog.h"
#include "platform/message_box.h"
#include "ui/commands.h"
#include "ui/game_window.h"

namespace loa {

namespace {

constexpr const char* kSetUpTitle = "Set-up position";

platform::ChoiceRequest SideToMoveRequest(Colour sideToMove) {
  return platform::ChoiceRequest{"Set up position",
                                 "Play on from this position with",
                                 {"White to move", "Black to move"},
                                 IndexOf(sideToMove)};
}

}  // namespace

const Position& GameWindow::ShownPosition() const {
  return editor_ ? editor_->Board() : game_.CurrentPosition();
}

// The board being set up starts as the position shown, so that a few clicks change it.
void GameWindow::SetUpPosition() {
  if (editor_) {
    FinishSetUp();
    return;
  }
  editor_.emplace(game_.CurrentPosition());
  selection_.Clear();
  SetMenuItemChecked(commands::kSetUpPosition, true);
  RepaintBoard();
}

// A board that cannot be played from is said so and stays to be changed; Cancel gives
// it up and leaves the game as it was.
void GameWindow::FinishSetUp() {
  const std::optional<int> side = platform::ShowChoiceDialog(SideToMoveRequest(game_.SideToMove()));
  if (!side) {
    LeaveEditor();
    RepaintBoard();
    return;
  }
  const Colour sideToMove = *side == 0 ? Colour::White : Colour::Black;
  const PositionProblem problem = editor_->Check(sideToMove);
  if (problem != PositionProblem::None) {
    platform::ShowApplicationMessage(messages::SetupProblemText(problem));
    return;
  }
  game_.StartFrom(editor_->BoardLayout(), kSetUpTitle, sideToMove);
  LeaveEditor();
  ShowFile({});
  RepaintBoard();
}

void GameWindow::EditSquare(platform::Point point) {
  const BoardSquare clicked = SquareAtPoint(geometry_, point);
  const Square square = SquareAt(clicked.column - 1, clicked.row - 1);
  const int value = editor_->Cycle(square);
  board_.DrawSquare(square, 0);
  board_.DrawSquare(square, value);
}

void GameWindow::LeaveEditor() {
  if (!editor_) return;
  editor_.reset();
  SetMenuItemChecked(commands::kSetUpPosition, false);
}

}  // namespace loa
