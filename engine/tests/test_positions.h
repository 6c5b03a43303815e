#pragma once

#include <tuple>
#include <vector>

#include "engine/position.h"

namespace loa::testing {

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

}  // namespace loa::testing
