#include <string>
#include <vector>

#include "messages/game_messages.h"
#include "play/move_list.h"
#include "ui/commands.h"
#include "ui/game_window.h"

namespace loa {

namespace {

constexpr int kColumns = 2;  // white, black

int ColumnOf(Colour colour) {
  return IndexOf(colour);
}

int NodeOf(platform::TableCell cell) {
  return cell.row * kColumns + cell.column + 1;
}

}  // namespace

// Fills the window from the game: the moves in notation, white and black side by side,
// the cell of the node the cursor is on highlighted, and the standing of the game.
void GameWindow::ShowMoveList() {
  if (!moveList_.IsShown()) return;
  const History& history = game_.Record();
  std::vector<std::vector<std::string>> rows;
  for (const MoveListEntry& entry : MoveListOf(history)) {
    if (entry.row >= static_cast<int>(rows.size())) rows.emplace_back(kColumns);
    rows[static_cast<std::size_t>(entry.row)][static_cast<std::size_t>(ColumnOf(entry.column))] =
        entry.notation.value_or(std::string(messages::kNotAMove));
  }
  std::optional<platform::TableCell> highlighted;
  const int cursor = history.CursorPlace();
  if (cursor > 0)
    highlighted = platform::TableCell{(cursor - 1) / kColumns, (cursor - 1) % kColumns};
  moveList_.SetTable(rows, highlighted, std::string(messages::StandingText(StandingOf(game_))));
}

// Choosing a move takes the game to the position after it, as taking back or replaying
// moves one by one would.
void GameWindow::GoToMove(platform::TableCell cell) {
  if (!game_.GoToNode(NodeOf(cell))) return;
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
  CheckMenuItem(commands::kMoveList, moveList_.IsShown());
}

}  // namespace loa
