#include "platform/table_keys.h"

#include <algorithm>

namespace platform {

namespace {

std::vector<TableCell> CellsWithText(const std::vector<TableRow>& rows) {
  std::vector<TableCell> cells;
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    const TableRow& line = rows[static_cast<std::size_t>(row)];
    if (line.heading) continue;
    for (int column = 0; column < static_cast<int>(line.cells.size()); ++column) {
      if (!line.cells[static_cast<std::size_t>(column)].empty())
        cells.push_back(TableCell{row, column});
    }
  }
  return cells;
}

bool Before(TableCell a, TableCell b) {
  return a.row < b.row || (a.row == b.row && a.column < b.column);
}

}  // namespace

std::optional<TableKey> TableKeyFor(DialogKey key) {
  switch (key) {
    case DialogKey::Left:
    case DialogKey::Up:
    case DialogKey::ShiftTab:
      return TableKey::Previous;
    case DialogKey::Right:
    case DialogKey::Down:
    case DialogKey::Tab:
      return TableKey::Next;
    case DialogKey::Home:
      return TableKey::First;
    case DialogKey::End:
      return TableKey::Last;
    case DialogKey::Enter:
      return TableKey::Choose;
    default:
      return std::nullopt;
  }
}

std::optional<TableCell> CellForKey(const std::vector<TableRow>& rows,
                                    std::optional<TableCell> highlighted, TableKey key) {
  const std::vector<TableCell> cells = CellsWithText(rows);
  if (cells.empty()) return std::nullopt;
  switch (key) {
    case TableKey::First:
      return cells.front();
    case TableKey::Last:
      return cells.back();
    case TableKey::Choose:
      return highlighted;
    case TableKey::Next: {
      if (!highlighted) return cells.front();
      const auto after = std::find_if(cells.begin(), cells.end(),
                                      [&](TableCell cell) { return Before(*highlighted, cell); });
      return after != cells.end() ? std::optional(*after) : std::nullopt;
    }
    case TableKey::Previous: {
      if (!highlighted) return cells.back();
      const auto before = std::find_if(cells.rbegin(), cells.rend(),
                                       [&](TableCell cell) { return Before(cell, *highlighted); });
      return before != cells.rend() ? std::optional(*before) : std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace platform
