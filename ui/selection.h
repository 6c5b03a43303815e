#pragma once

namespace loa {

// The window's own state of a person's turn: the piece selected and the square last
// clicked. Squares count from 1, column from the left and row from the top; 0 is none.
struct Selection {
  int selX = 0;
  int selY = 0;
  int clickX = 0;
  int clickY = 0;
  bool pieceSelected = false;

  void Clear() { *this = Selection{}; }
};

}  // namespace loa
