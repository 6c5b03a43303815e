#include <algorithm>

#include "platform/table_keys.h"
#include "ui/game_window.h"

namespace loa {

// Only the player's view answers keys; elsewhere they keep the specified meaning, Enter
// and Escape asking before the game is left. F6 takes the keys from the board to the
// moves and back.
bool GameWindow::OnKey(platform::DialogKey key) {
  if (!playerView_) return false;
  if (key == platform::DialogKey::F6) {
    return RunKey([this] { GiveKeysToMoves(!movesHaveKeys_); });
  }
  return movesHaveKeys_ ? OnMovesKey(key) : OnBoardKey(key);
}

// Enter acts as Space does; Escape with no piece picked up keeps its way out.
bool GameWindow::OnBoardKey(platform::DialogKey key) {
  using platform::DialogKey;
  switch (key) {
    case DialogKey::Left:
      return RunKey([this] { MoveCursor(-1, 0); });
    case DialogKey::Right:
      return RunKey([this] { MoveCursor(1, 0); });
    case DialogKey::Up:
      return RunKey([this] { MoveCursor(0, -1); });
    case DialogKey::Down:
      return RunKey([this] { MoveCursor(0, 1); });
    case DialogKey::Space:
    case DialogKey::Enter:
      return RunKey([this] { PressAtCursor(); });
    case DialogKey::Escape:
      return selection_.pieceSelected && RunKey([this] { DropSelection(); });
    default:
      return false;
  }
}

// Escape gives the keys back to the board.
bool GameWindow::OnMovesKey(platform::DialogKey key) {
  if (key == platform::DialogKey::Escape) return RunKey([this] { GiveKeysToMoves(false); });
  const std::optional<platform::TableKey> asked = platform::TableKeyFor(key);
  if (!asked) return false;
  const std::optional<platform::TableCell> cell =
      platform::CellForKey(panel_.moves.rows, panel_.moves.highlighted, *asked);
  if (cell) RunOrHold([this, cell = *cell] { GoToMove(cell); }, StepStopsTheSearch());
  return true;
}

// A key that comes while the window is busy waits, as a click does.
bool GameWindow::RunKey(std::function<void()> action) {
  RunOrHold(std::move(action), false);
  return true;
}

void GameWindow::GiveKeysToMoves(bool toMoves) {
  if (movesHaveKeys_ == toMoves) return;
  movesHaveKeys_ = toMoves;
  ShowCursor();
  RefreshPanel();
}

void GameWindow::ShowCursor() {
  board_.SetCursor(playerView_ && !movesHaveKeys_ ? std::optional(cursor_) : std::nullopt);
}

// The cursor stops at the board's edges.
void GameWindow::MoveCursor(int dx, int dy) {
  cursor_ = SquareAt(std::clamp(cursor_.x + dx, 0, 7), std::clamp(cursor_.y + dy, 0, 7));
  ShowCursor();
}

// The key does what a click in the middle of the cursor's square does.
void GameWindow::PressAtCursor() {
  const platform::Rect square = SquareRect(geometry_, cursor_.x, cursor_.y);
  OnLeftPress(platform::Point{(square.left + square.right) / 2, (square.top + square.bottom) / 2});
}

// The board is drawn again without the selection's marks, as a click begins with.
void GameWindow::DropSelection() {
  selection_.Clear();
  RedrawAll(game_.CurrentPosition());
}

}  // namespace loa
