#include <string>
#include <vector>

#include "ui/analysis_view.h"
#include "ui/commands.h"
#include "ui/game_window.h"
#include "ui/move_table.h"

namespace loa {

// Fills the window and the player's view's panel from the game: the moves in notation,
// the cell of the node the cursor is on highlighted, and the standing of the game.
void GameWindow::ShowMoveList() {
  ShowAnalysis();
  RefreshPanel();
  if (!moveList_.IsShown()) return;
  const MoveListTable table = TableOf(game_.Record(), analysis_ ? &analysis_->analysis : nullptr);
  moveList_.SetTable(table.rows, table.highlighted, FooterOf(game_));
}

// Choosing a move takes the game to the position after it, as taking back or replaying
// moves one by one would.
void GameWindow::GoToMove(platform::TableCell cell) {
  const std::optional<int> node = NodeOfCell(TableOf(game_.Record()), cell);
  if (!node || !game_.GoToNode(*node)) return;
  LeaveEditor();
  RepaintBoard();
  ShowMoveList();
}

void GameWindow::ToggleMoveList() {
  if (moveList_.IsShown()) {
    moveList_.Hide();
  } else {
    moveList_.ShowBeside(*this);
    ShowMoveList();
  }
  SetMenuItemChecked(commands::kMoveList, moveList_.IsShown());
}

}  // namespace loa
