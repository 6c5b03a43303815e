#include "ui/position_editor.h"

#include <algorithm>

namespace loa {

PositionEditor::PositionEditor(const Position& start) {
  std::copy(std::begin(start.cells), std::end(start.cells), std::begin(board_.cells));
}

int PositionEditor::Cycle(Square square) {
  std::int8_t& cell = board_.cells[CellIndex(square)];
  cell = static_cast<std::int8_t>((cell + 1) % 3);
  return cell;
}

PositionProblem PositionEditor::Check(Colour sideToMove) const {
  return SetupProblem(BoardLayout(), sideToMove);
}

}  // namespace loa
