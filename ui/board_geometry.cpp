#include "ui/board_geometry.h"

#include <algorithm>

namespace loa {

namespace {

int ToBoardCoordinate(int pixel, int squareSize) {
  return std::clamp((pixel + squareSize) / squareSize, 1, 8);
}

}  // namespace

void MeasureInitialWindow(BoardGeometry& geometry, const platform::Rect& windowRect) {
  geometry.initialWidth = windowRect.Width();
  geometry.heightExtra = windowRect.Height() - geometry.initialWidth;
}

void ScaleToWindow(BoardGeometry& geometry, const platform::Rect& windowRect) {
  // Before the window has been measured there is nothing to scale against.
  if (geometry.initialWidth <= 0) return;
  geometry.origin = platform::Point{};
  int a = std::min(windowRect.Width(), windowRect.Height() - geometry.heightExtra);
  a = std::min(a, geometry.initialWidth);
  geometry.squareSize = a * 50 / geometry.initialWidth;
  geometry.markerInset = a * 16 / geometry.initialWidth;
  geometry.pieceInset = a * 6 / geometry.initialWidth;
}

void PlaceSquares(BoardGeometry& geometry, platform::Point origin, int squareSize) {
  geometry.origin = origin;
  geometry.squareSize = squareSize;
  geometry.pieceInset = squareSize * 6 / kTileSize;
  geometry.markerInset = squareSize * 16 / kTileSize;
}

platform::Rect SquareRect(const BoardGeometry& geometry, int c, int r) {
  const int s = geometry.squareSize;
  const int left = geometry.origin.x + c * s;
  const int top = geometry.origin.y + r * s;
  return platform::Rect{left, top, left + s, top + s};
}

platform::Rect PieceRect(const BoardGeometry& geometry, int c, int r) {
  const platform::Rect square = SquareRect(geometry, c, r);
  const int p = geometry.pieceInset;
  return platform::Rect{square.left + p, square.top + p, square.right - p, square.bottom - p};
}

platform::Rect MarkerRect(const BoardGeometry& geometry, int c, int r) {
  const platform::Rect piece = PieceRect(geometry, c, r);
  const int m = geometry.markerInset;
  return platform::Rect{piece.left + m, piece.top + m, piece.right - m, piece.bottom - m};
}

BoardSquare SquareAtPoint(const BoardGeometry& geometry, platform::Point point) {
  return BoardSquare{ToBoardCoordinate(point.x - geometry.origin.x, geometry.squareSize),
                     ToBoardCoordinate(point.y - geometry.origin.y, geometry.squareSize)};
}

}  // namespace loa
