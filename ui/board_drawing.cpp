#include <algorithm>
#include <cstdlib>

#include "platform/clock.h"
#include "platform/drawing.h"
#include "ui/board_geometry.h"
#include "ui/board_images.h"
#include "ui/game_window.h"
#include "ui/move_targets.h"

namespace loa {

namespace {

constexpr platform::Pen kThinPen{platform::Rgb(0, 0, 0), 1};
constexpr platform::Pen kThickPen{platform::Rgb(0, 0, 0), 2};
constexpr platform::Pen kSelectionPen{platform::Rgb(255, 0, 0), 1};
constexpr int kSlideMilliseconds = 300;

int Sign(int value) {
  return (value > 0) - (value < 0);
}

// Squares off the board, which a refused computer move can name, hold nothing.
int CellValue(const Position& position, int c, int r) {
  if (c < 0 || c > 7 || r < 0 || r > 7) return 0;
  return position.cells[CellIndex(c, r)];
}

bool IsPiece(int value) {
  return value == kWhite || value == kBlack;
}

// Draws squares and pieces with the window's pictures at the window's scale.
class BoardPainter {
 public:
  BoardPainter(platform::DrawingContext& context, const BoardGeometry& geometry,
               const BoardImages& images)
      : context_(context), geometry_(geometry), images_(images) {}

  // The square's part of the board picture, copied without scaling: a smaller square
  // shows the top-left part of its tile.
  void Tile(int c, int r) {
    context_.CopyBitmap(images_.Board(), platform::Point{kTileSize * c, kTileSize * r},
                        SquareRect(geometry_, c, r));
  }

  // The piece of the cell value with the pen in place; other values draw nothing.
  void Piece(int c, int r, int value) {
    if (!IsPiece(value)) return;
    context_.SelectFill(images_.PieceFill(value));
    context_.Ellipse(PieceRect(geometry_, c, r));
  }

  void SquareAndPiece(const Position& position, int c, int r) {
    Tile(c, r);
    Piece(c, r, CellValue(position, c, r));
  }

  void AllSquares(const Position& position, const platform::Pen& piecePen) {
    context_.SelectPen(piecePen);
    for (int c = 0; c < 8; ++c) {
      for (int r = 0; r < 8; ++r) SquareAndPiece(position, c, r);
    }
  }

 private:
  platform::DrawingContext& context_;
  const BoardGeometry& geometry_;
  const BoardImages& images_;
};

void WaitUntil(long start, float dueMilliseconds) {
  while (static_cast<float>(platform::ClockMilliseconds() - start) < dueMilliseconds) {
  }
}

}  // namespace

void GameWindow::DrawBoard(const Position& position) {
  platform::PaintCycle cycle(*this);
  BoardPainter(cycle, geometry_, images_).AllSquares(position, kThinPen);
}

void GameWindow::RedrawAll(const Position& position) {
  platform::DrawingContext context(*this);
  BoardPainter(context, geometry_, images_).AllSquares(position, kThickPen);
}

void GameWindow::DrawSquare(int column, int row, int value) {
  if (column == 0 || row == 0) return;
  platform::DrawingContext context(*this);
  BoardPainter painter(context, geometry_, images_);
  if (value == 0) painter.Tile(column - 1, row - 1);
  painter.Piece(column - 1, row - 1, value);
}

void GameWindow::DrawSelection(int column, int row) {
  platform::DrawingContext context(*this);
  context.SelectPen(kSelectionPen);
  context.Ellipse(PieceRect(geometry_, column - 1, row - 1));
}

void GameWindow::DrawMarker(int column, int row, platform::Colour colour) {
  platform::DrawingContext context(*this);
  context.SelectPen(platform::Pen{colour, 1});
  context.Ellipse(MarkerRect(geometry_, column - 1, row - 1));
}

// The piece moves one pixel per step, each step due at its share of the slide's time
// counted from the start, so that slow drawing shortens the waits rather than
// lengthening the slide. The trail stays until the path is drawn again.
void GameWindow::AnimateSlide(const Position& position, int x0, int y0, int x1, int y1) {
  const int s = geometry_.squareSize;
  const int p = geometry_.pieceInset;
  const int dx = Sign(x1 - x0);
  const int dy = Sign(y1 - y0);
  int px = s * x0;
  int py = s * y0;
  const int targetX = s * x1;
  const int targetY = s * y1;
  const int distance = std::max(std::abs(px - targetX), std::abs(py - targetY));
  if (distance == 0) return;

  platform::DrawingContext context(*this);
  context.SelectFill(images_.PieceFill(CellValue(position, x0, y0) == kWhite ? kWhite : kBlack));
  const long start = platform::ClockMilliseconds();
  const float step = static_cast<float>(kSlideMilliseconds) / static_cast<float>(distance);
  float due = step;
  for (int moved = 0; moved < distance && (px != targetX || py != targetY); ++moved) {
    context.Ellipse(platform::Rect{px + p, py + p, px + s - p, py + s - p});
    px += dx;
    py += dy;
    WaitUntil(start, due);
    due += step;
  }
}

void GameWindow::DrawPath(const Position& position, int x0, int y0, int x1, int y1) {
  const int dx = Sign(x1 - x0);
  const int dy = Sign(y1 - y0);
  if (dx != 0 && dy != 0) {
    RedrawAll(position);
    return;
  }
  if (dx == 0 && dy == 0) return;
  platform::DrawingContext context(*this);
  context.SelectPen(kThickPen);
  BoardPainter painter(context, geometry_, images_);
  for (int c = x0, r = y0;; c += dx, r += dy) {
    painter.SquareAndPiece(position, c, r);
    if (c == x1 && r == y1) break;
  }
}

void GameWindow::ShowTargets() {
  const MoveTargets targets =
      TargetsOf(game_.CurrentPosition(), selection_.clickX - 1, selection_.clickY - 1);
  for (int i = 0; i < targets.count; ++i) {
    DrawMarker(targets.squares[i].x + 1, targets.squares[i].y + 1, kTargetColour);
  }
}

void GameWindow::HideTargets() {
  if (selection_.selX == 0 || selection_.selY == 0) return;
  const Position& position = game_.CurrentPosition();
  const MoveTargets targets = TargetsOf(position, selection_.selX - 1, selection_.selY - 1);
  for (int i = 0; i < targets.count; ++i) {
    const Square square = targets.squares[i];
    DrawSquare(square.x + 1, square.y + 1, CellValue(position, square.x, square.y));
  }
}

}  // namespace loa
