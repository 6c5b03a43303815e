#include "engine/position.h"

namespace loa {

namespace {

void AddPiece(Position& position, int colour, int x, int y) {
  int& count = position.pieceCount[colour - 1];
  position.pieces[colour - 1][count] =
      Square{static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
  ++count;
  ++position.xCount[x];
  ++position.yCount[y];
  ++position.sumDiagCount[x + y];
  ++position.diffDiagCount[y - x + 7];
  position.score[colour - 1] += squareValue[colour - 1][x][y];
}

}  // namespace

void SetupPosition(Position& position) {
  Position fresh{};
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      const int value = position.cells[CellIndex(x, y)] - '0';
      const bool isPiece = value == kWhite || value == kBlack;
      if (isPiece && fresh.pieceCount[value - 1] == kSlotsPerColour) continue;
      fresh.cells[CellIndex(x, y)] = static_cast<std::int8_t>(value);
      if (isPiece) AddPiece(fresh, value, x, y);
    }
  }
  position = fresh;
}

void SetupPosition(Position& position, const Layout& layout) {
  for (int i = 0; i < 64; ++i) position.cells[i] = static_cast<std::int8_t>(layout[i]);
  SetupPosition(position);
}

Position PositionOf(const Layout& layout) {
  Position position{};
  SetupPosition(position, layout);
  return position;
}

int LiveSlotAt(const Position& position, int colour, Square square) {
  if (colour != kWhite && colour != kBlack) return -1;
  for (int slot = 0; slot < position.pieceCount[colour - 1]; ++slot) {
    const Square held = position.pieces[colour - 1][slot];
    if (held.x == square.x && held.y == square.y) return slot;
  }
  return -1;
}

Layout LayoutOf(const Position& position) {
  Layout layout{};
  for (int i = 0; i < 64; ++i) layout[i] = static_cast<char>(position.cells[i] + '0');
  return layout;
}

}  // namespace loa
