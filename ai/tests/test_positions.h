#pragma once

#include <initializer_list>

#include "engine/position.h"

namespace loa::testing {

struct Piece {
  int x;
  int y;
  int colour;
};

// A position set up from the given pieces on an otherwise empty board; slots follow the
// cell order, as after any set-up.
inline Position PositionWith(std::initializer_list<Piece> pieces) {
  Layout layout;
  layout.fill('0');
  for (const Piece& piece : pieces) {
    layout[CellIndex(piece.x, piece.y)] = static_cast<char>('0' + piece.colour);
  }
  Position position{};
  SetupPosition(position, layout);
  return position;
}

inline Position StartPosition(const Layout& layout = NormalLayout) {
  Position position{};
  SetupPosition(position, layout);
  return position;
}

}  // namespace loa::testing
