#pragma once

#include <initializer_list>
#include <tuple>
#include <vector>

#include "engine/position.h"

namespace loa::testing {

// Positions for tests, set up from pieces on an otherwise empty board or from a layout;
// the slots follow the cell order, as after any set-up.

// (x, y, layout character) of one piece.
using PlacedPiece = std::tuple<int, int, char>;

inline Position FromLayout(const Layout& layout) {
  Position position{};
  SetupPosition(position, layout);
  return position;
}

inline Layout LayoutWith(const std::vector<PlacedPiece>& pieces) {
  Layout layout;
  layout.fill('0');
  for (const auto& [x, y, value] : pieces) layout[CellIndex(x, y)] = value;
  return layout;
}

inline Position WithPieces(const std::vector<PlacedPiece>& pieces) {
  return FromLayout(LayoutWith(pieces));
}

// A piece given by its colour number rather than its layout character.
struct Piece {
  int x;
  int y;
  int colour;
};

inline Position PositionWith(std::initializer_list<Piece> pieces) {
  std::vector<PlacedPiece> placed;
  for (const Piece& piece : pieces) {
    placed.emplace_back(piece.x, piece.y, static_cast<char>('0' + piece.colour));
  }
  return WithPieces(placed);
}

inline Position StartPosition(const Layout& layout = NormalLayout) {
  return FromLayout(layout);
}

// White in two corners, each shut in by black: white has no move, black has several.
inline Layout WhiteShutInCorners() {
  return LayoutWith({{0, 0, '1'},
                     {1, 0, '2'},
                     {0, 1, '2'},
                     {1, 1, '2'},
                     {7, 7, '1'},
                     {6, 7, '2'},
                     {7, 6, '2'},
                     {6, 6, '2'}});
}

}  // namespace loa::testing
