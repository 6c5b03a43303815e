#pragma once

#include "platform/geometry.h"

namespace loa {

// The board's pixel sizes, shared by the drawing and the click mapping. The board's
// top-left corner is the client area's, but in the player's view, which leaves a margin.
struct BoardGeometry {
  platform::Point origin;  // the top-left corner of the squares in the client area
  int initialWidth = 0;    // width of the window when it opened
  int heightExtra = 0;     // the window's height minus its width when it opened
  int squareSize = 0;      // 0 until the first paint
  int pieceInset = 0;      // from a square's edge to its piece's ellipse
  int markerInset = 0;     // from a piece's ellipse to a marker's ellipse
};

inline constexpr int kTileSize = 50;  // the size of a square in the board bitmap

void MeasureInitialWindow(BoardGeometry& geometry, const platform::Rect& windowRect);

// Scales the board to the window: as large as at the start and no larger, smaller when
// the window is narrower or lower than it was.
void ScaleToWindow(BoardGeometry& geometry, const platform::Rect& windowRect);

// Squares of the size from the corner on, the pieces and markers in the proportions of
// the board at its initial size: the player's view, whatever the window's size.
void PlaceSquares(BoardGeometry& geometry, platform::Point origin, int squareSize);

// The rectangles of the square of column c and row r, both counted from 0.
platform::Rect SquareRect(const BoardGeometry& geometry, int c, int r);
platform::Rect PieceRect(const BoardGeometry& geometry, int c, int r);
platform::Rect MarkerRect(const BoardGeometry& geometry, int c, int r);

// A square counted from 1, column from the left and row from the top.
struct BoardSquare {
  int column;
  int row;
};

// The square under a point of the client area; points beyond the board count for the
// nearest square of the first or last column or row. Needs a square size above 0.
BoardSquare SquareAtPoint(const BoardGeometry& geometry, platform::Point point);

}  // namespace loa
