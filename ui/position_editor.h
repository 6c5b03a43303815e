#pragma once

#include "engine/colour.h"
#include "engine/playable.h"
#include "engine/position.h"

namespace loa {

// A board being set up by hand: a click cycles a square through empty, white and black.
// It starts from a position and changes nothing else; only a board that passes Check
// may be played from.
class PositionEditor {
 public:
  explicit PositionEditor(const Position& start);

  // The board as set up, for drawing: its cells alone are meaningful, since a board
  // being set up may hold more pieces of a colour than a position can play with.
  const Position& Board() const { return board_; }
  Layout BoardLayout() const { return LayoutOf(board_); }

  // Empty becomes white, white black, and black empty again; returns the square's new
  // cell value.
  int Cycle(Square square);

  // Whether a game can begin from the board with the side to move (SetupProblem).
  PositionProblem Check(Colour sideToMove) const;

 private:
  Position board_{};
};

}  // namespace loa
