#include "ui/move_table.h"

#include "messages/game_messages.h"
#include "play/move_list.h"
#include "ui/analysis_view.h"

namespace loa {

namespace {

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

}  // namespace

MoveListTable TableOf(const History& history, const Analysis* analysis) {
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

std::optional<int> NodeOfCell(const MoveListTable& table, platform::TableCell cell) {
  if (cell.row < 0 || cell.row >= static_cast<int>(table.nodes.size())) return std::nullopt;
  const std::vector<int>& nodes = table.nodes[static_cast<std::size_t>(cell.row)];
  if (cell.column < 0 || cell.column >= static_cast<int>(nodes.size())) return std::nullopt;
  const int node = nodes[static_cast<std::size_t>(cell.column)];
  if (node < 0) return std::nullopt;
  return node;
}

// A proven win counts the winner's moves still to make, the move that connects counted.
std::string FooterOf(const Game& game) {
  const std::optional<ProvenWin> win = game.ProvenWinHere();
  if (!win) return std::string(messages::StandingText(StandingOf(game)));
  const int moves = (win->plies + 1) / 2;
  return std::string(win->winner == Colour::White ? "White" : "Black") + " wins in " +
         std::to_string(moves);
}

}  // namespace loa
