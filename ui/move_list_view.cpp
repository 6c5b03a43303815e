#include <string>
#include <vector>

#include "messages/game_messages.h"
#include "play/move_list.h"
#include "ui/analysis_view.h"
#include "ui/commands.h"
#include "ui/game_window.h"

namespace loa {

namespace {

// The move list as the table window shows it: a heading for each game, then its rows,
// numbered, white and black side by side; and the node behind every cell.
struct MoveListTable {
  std::vector<platform::TableRow> rows;
  std::vector<std::vector<int>> nodes;  // per row and column; -1 for none
  std::optional<platform::TableCell> highlighted;
};

// A move's cell: its notation, and the evaluation of the position it led to when there
// is one: the analysis's, else the one its game file noted.
std::string CellText(const History& history, const MoveListEntry& entry, const Analysis* analysis) {
  std::string text = entry.notation.value_or(std::string(messages::kNotAMove));
  const std::optional<NodeEvaluation> evaluation = ShownEvaluation(history, entry.node, analysis);
  if (evaluation) {
    text += ' ';
    text += EvaluationText(*evaluation);
  }
  return text;
}

MoveListTable TableOf(const History& history, const Analysis* analysis = nullptr) {
  MoveListTable table;
  const int cursor = history.CursorPlace();
  for (const MoveListSection& section : MoveListOf(history)) {
    table.rows.push_back(platform::TableRow{section.title, {}, true});
    table.nodes.emplace_back();
    for (const MoveListRow& row : section.rows) {
      platform::TableRow& line = table.rows.emplace_back();
      line.label = std::to_string(row.number) + ".";
      std::vector<int>& nodes = table.nodes.emplace_back();
      for (const std::optional<MoveListEntry>& entry : row.moves) {
        line.cells.push_back(!entry ? std::string() : CellText(history, *entry, analysis));
        nodes.push_back(entry ? entry->node : -1);
        if (entry && entry->node == cursor) {
          table.highlighted = platform::TableCell{static_cast<int>(table.rows.size()) - 1,
                                                  static_cast<int>(nodes.size()) - 1};
        }
      }
    }
  }
  return table;
}

// The last line: a win the Master player has proved, while the position it counts from
// is shown, in the winner's moves still to make (the move that connects counts); else
// where the game stands.
std::string FooterOf(const Game& game) {
  const std::optional<ProvenWin> win = game.ProvenWinHere();
  if (!win) return std::string(messages::StandingText(StandingOf(game)));
  const int moves = (win->plies + 1) / 2;
  return std::string(win->winner == Colour::White ? "White" : "Black") + " wins in " +
         std::to_string(moves);
}

}  // namespace

// Fills the window from the game: the moves in notation, the cell of the node the cursor
// is on highlighted, and the standing of the game.
void GameWindow::ShowMoveList() {
  ShowAnalysis();
  if (!moveList_.IsShown()) return;
  const MoveListTable table = TableOf(game_.Record(), analysis_ ? &analysis_->analysis : nullptr);
  moveList_.SetTable(table.rows, table.highlighted, FooterOf(game_));
}

// Choosing a move takes the game to the position after it, as taking back or replaying
// moves one by one would.
void GameWindow::GoToMove(platform::TableCell cell) {
  const MoveListTable table = TableOf(game_.Record());
  if (cell.row < 0 || cell.row >= static_cast<int>(table.nodes.size())) return;
  const std::vector<int>& nodes = table.nodes[static_cast<std::size_t>(cell.row)];
  if (cell.column < 0 || cell.column >= static_cast<int>(nodes.size())) return;
  if (!game_.GoToNode(nodes[static_cast<std::size_t>(cell.column)])) return;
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
