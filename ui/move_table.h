#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/table_window.h"
#include "play/analysis.h"
#include "play/game.h"

namespace loa {

// The move list as the Moves window and the player's view show it: a heading for each
// game, then its rows, numbered, white and black side by side; and the node behind every
// cell.
struct MoveListTable {
  std::vector<platform::TableRow> rows;
  std::vector<std::vector<int>> nodes;  // per row and column; -1 for none
  std::optional<platform::TableCell> highlighted;
};

// The moves in notation, each with the evaluation of the position it led to when there
// is one, and the cell of the node the history's cursor is on highlighted.
MoveListTable TableOf(const History& history, const Analysis* analysis = nullptr);

// The history step behind a cell of the table; none for a heading or an empty cell.
std::optional<int> NodeOfCell(const MoveListTable& table, platform::TableCell cell);

// The last line: a win the Master player has proved, while the position it counts from
// is shown ("Black wins in 4"); else where the game stands.
std::string FooterOf(const Game& game);

}  // namespace loa
