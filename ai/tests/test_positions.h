#pragma once

#include <initializer_list>
#include <utility>

#include "engine/game_state.h"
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

// The capture values of the style "normal" with both colours played by the computer,
// restored after each test that changes them.
class CaptureValuesFixture {
 public:
  CaptureValuesFixture() : saved_{gameState.captureValue[0], gameState.captureValue[1]} {
    gameState.captureValue[0] = 4;
    gameState.captureValue[1] = 4;
  }
  ~CaptureValuesFixture() {
    gameState.captureValue[0] = saved_.first;
    gameState.captureValue[1] = saved_.second;
  }

 private:
  std::pair<int, int> saved_;
};

}  // namespace loa::testing
