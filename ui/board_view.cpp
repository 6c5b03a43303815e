#include "ui/board_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/clock.h"
#include "ui/filled_rect.h"

namespace loa {

namespace {

constexpr platform::Pen kThinPen{platform::Rgb(0, 0, 0), 1};
constexpr platform::Pen kThickPen{platform::Rgb(0, 0, 0), 2};
constexpr platform::Pen kSelectionPen{platform::Rgb(255, 0, 0), 1};
constexpr platform::Colour kOutlineColour = platform::Rgb(0, 0, 0);
constexpr platform::Colour kLabelColour = platform::Rgb(0, 0, 0);
constexpr platform::Colour kLabelHaloColour = platform::Rgb(255, 255, 255);
constexpr int kSlideMilliseconds = 300;
// A frame of the slide every so often: smoother than the screen needs, and the steps
// due since the last frame are drawn together.
constexpr int kFrameMilliseconds = 10;

// Lines keep their share of a square on squares larger than the picture's, as in the
// player's view; at the picture's size and below they are as drawn there.
platform::Pen AtSize(platform::Pen pen, const BoardGeometry& geometry) {
  if (geometry.squareSize > kTileSize) pen.width = pen.width * geometry.squareSize / kTileSize;
  return pen;
}

int Sign(int value) {
  return (value > 0) - (value < 0);
}

bool IsPiece(int value) {
  return value == kWhite || value == kBlack;
}

platform::Colour ColourOf(Marker marker) {
  switch (marker) {
    case Marker::Target:
      return kTargetColour;
    case Marker::LastMove:
      return kLastMoveColour;
    case Marker::Hint:
      return kHintColour;
  }
  return kTargetColour;
}

std::vector<Square>& MarkersOf(BoardMarks& marks, Marker marker) {
  switch (marker) {
    case Marker::Target:
      return marks.targets;
    case Marker::LastMove:
      return marks.lastMove;
    case Marker::Hint:
      return marks.hint;
  }
  return marks.targets;
}

// Draws squares and pieces with the window's pictures at the window's scale.
class BoardPainter {
 public:
  BoardPainter(platform::DrawingContext& context, const BoardGeometry& geometry,
               const BoardImages& images, bool coordinates)
      : context_(context), geometry_(geometry), images_(images), coordinates_(coordinates) {}

  // The square's part of the board picture, copied without scaling: a smaller square
  // shows the top-left part of its tile.
  void Tile(int c, int r) {
    const int tile = images_.TileSize();
    context_.CopyBitmap(images_.Board(), platform::Point{tile * c, tile * r},
                        SquareRect(geometry_, c, r));
  }

  // The part of the square's tile under the rectangle, which lies inside the square.
  void TilePart(int c, int r, const platform::Rect& part) {
    const int tile = images_.TileSize();
    const platform::Rect square = SquareRect(geometry_, c, r);
    context_.CopyBitmap(
        images_.Board(),
        platform::Point{tile * c + part.left - square.left, tile * r + part.top - square.top},
        part);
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
    Labels(c, r);
  }

  // The row's number in the top-left corner of the left column's squares and the
  // column's letter in the bottom-right corner of the bottom row's, over the piece, in
  // black on a white halo so that they read on every tile and piece.
  void Labels(int c, int r) {
    if (!coordinates_ || (c != 0 && r != 7)) return;
    const int s = geometry_.squareSize;
    const int height = std::max(8, s * 11 / 50);
    const int margin = std::max(1, s / 25);
    const platform::Rect square = SquareRect(geometry_, c, r);
    const platform::Rect box{square.left + margin, square.top + margin, square.right - margin,
                             square.bottom - margin};
    if (c == 0) Label(box, RowLabel(r), height, platform::DrawingContext::Corner::TopLeft);
    if (r == 7) Label(box, ColumnLabel(c), height, platform::DrawingContext::Corner::BottomRight);
  }

  // The column letters under the squares and the row numbers left of them, each in the
  // middle of its square's side of the margin.
  void MarginLabels() {
    const int s = geometry_.squareSize;
    const int height = std::max(10, s * 3 / 10);
    const platform::Point o = geometry_.origin;
    for (int i = 0; i < 8; ++i) {
      const int across = i * s + (s - height / 2) / 2;
      const platform::Rect column{o.x + across, o.y + 8 * s + 2, o.x + across + height,
                                  o.y + 8 * s + 2 + height};
      context_.Text(column, ColumnLabel(i), kLabelColour, height,
                    platform::DrawingContext::Corner::TopLeft);
      const platform::Rect row{o.x - height, o.y + i * s + (s - height) / 2, o.x - 2,
                               o.y + i * s + (s + height) / 2};
      context_.Text(row, RowLabel(i), kLabelColour, height,
                    platform::DrawingContext::Corner::TopLeft);
    }
  }

  void AllSquares(const Position& position, const platform::Pen& piecePen) {
    context_.SelectPen(piecePen);
    for (int c = 0; c < 8; ++c) {
      for (int r = 0; r < 8; ++r) SquareAndPiece(position, c, r);
    }
  }

 private:
  void Label(const platform::Rect& box, const std::string& text, int height,
             platform::DrawingContext::Corner corner) {
    for (const int dx : {-1, 1}) {
      for (const int dy : {-1, 1}) {
        const platform::Rect halo{box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
        context_.Text(halo, text, kLabelHaloColour, height, corner);
      }
    }
    context_.Text(box, text, kLabelColour, height, corner);
  }

  platform::DrawingContext& context_;
  const BoardGeometry& geometry_;
  const BoardImages& images_;
  bool coordinates_;
};

platform::Point CentreOf(const BoardGeometry& geometry, Square square) {
  const platform::Rect rect = SquareRect(geometry, square.x, square.y);
  return platform::Point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

platform::Rect Grown(const platform::Rect& rect, int by) {
  return platform::Rect{rect.left - by, rect.top - by, rect.right + by, rect.bottom + by};
}

// The squares of a line from one end to the other, both included.
template <typename Visit>
void ForEachOnLine(Square from, Square to, Visit visit) {
  const int dx = Sign(to.x - from.x);
  const int dy = Sign(to.y - from.y);
  for (int c = from.x, r = from.y;; c += dx, r += dy) {
    visit(c, r);
    if (c == to.x && r == to.y) break;
  }
}

// The four sides of a frame of the width inside the rectangle.
std::array<platform::Rect, 4> FrameSides(const platform::Rect& rect, int width) {
  return {platform::Rect{rect.left, rect.top, rect.right, rect.top + width},
          platform::Rect{rect.left, rect.bottom - width, rect.right, rect.bottom},
          platform::Rect{rect.left, rect.top + width, rect.left + width, rect.bottom - width},
          platform::Rect{rect.right - width, rect.top + width, rect.right, rect.bottom - width}};
}

}  // namespace

int CursorBandWidth(const BoardGeometry& geometry) {
  return std::max(2, geometry.squareSize / 25);
}

platform::Rect HintRingRect(const BoardGeometry& geometry, Square square) {
  const int inset = geometry.squareSize * 3 / 20;
  const platform::Rect rect = SquareRect(geometry, square.x, square.y);
  return platform::Rect{rect.left + inset, rect.top + inset, rect.right - inset,
                        rect.bottom - inset};
}

int HintRingWidth(const BoardGeometry& geometry) {
  return std::max(2, geometry.squareSize / 8);
}

std::string ColumnLabel(int column) {
  return std::string(1, static_cast<char>('a' + column));
}

std::string RowLabel(int row) {
  return std::string(1, static_cast<char>('1' + 7 - row));
}

int CellValue(const Position& position, int c, int r) {
  if (c < 0 || c > 7 || r < 0 || r > 7) return 0;
  return position.cells[CellIndex(c, r)];
}

BoardView::BoardView(platform::Dialog& dialog, const BoardGeometry& geometry,
                     const BoardImages& images)
    : dialog_(dialog), geometry_(geometry), images_(images) {}

void BoardView::Forget(Square square) {
  if (marks_.selection == square) marks_.selection.reset();
  for (const Marker marker : {Marker::Target, Marker::LastMove, Marker::Hint})
    std::erase(MarkersOf(marks_, marker), square);
}

void BoardView::Paint(const Position& position) {
  platform::PaintCycle cycle(dialog_);
  BoardPainter painter(cycle, geometry_, images_, LabelsOnSquares());
  painter.AllSquares(position, AtSize(kThinPen, geometry_));
  if (inMargin_) painter.MarginLabels();
  marks_ = BoardMarks{};
  DrawCursor(cycle);
}

void BoardView::RedrawAll(const Position& position) {
  platform::DrawingContext context(dialog_);
  BoardPainter(context, geometry_, images_, LabelsOnSquares())
      .AllSquares(position, AtSize(kThickPen, geometry_));
  marks_ = BoardMarks{};
  DrawCursor(context);
}

void BoardView::DrawSquare(Square square, int value) {
  if (value != 0 && !IsPiece(value)) return;
  platform::DrawingContext context(dialog_);
  context.SelectPen(AtSize(kThinPen, geometry_));
  BoardPainter painter(context, geometry_, images_, LabelsOnSquares());
  if (value == 0) painter.Tile(square.x, square.y);
  painter.Piece(square.x, square.y, value);
  painter.Labels(square.x, square.y);
  Forget(square);
  if (cursor_ == square) DrawCursor(context);
}

void BoardView::DrawSelection(Square square) {
  platform::DrawingContext context(dialog_);
  context.SelectPen(AtSize(kSelectionPen, geometry_));
  context.Ellipse(PieceRect(geometry_, square.x, square.y));
  marks_.selection = square;
}

void BoardView::DrawMarker(Square square, Marker marker) {
  platform::DrawingContext context(dialog_);
  context.SelectPen(AtSize(platform::Pen{ColourOf(marker), 1}, geometry_));
  context.Ellipse(MarkerRect(geometry_, square.x, square.y));
  std::vector<Square>& squares = MarkersOf(marks_, marker);
  if (std::find(squares.begin(), squares.end(), square) == squares.end()) squares.push_back(square);
}

// The arrow runs from ring to ring, its head touching the ring of the target; the black
// strokes under the orange ones give the outline.
void BoardView::DrawHint(Square from, Square to) {
  const int width = HintRingWidth(geometry_);
  const platform::Rect ring = HintRingRect(geometry_, from);
  const double radius = ring.Width() / 2.0;
  const platform::Point a = CentreOf(geometry_, from);
  const platform::Point b = CentreOf(geometry_, to);
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  platform::DrawingContext context(dialog_);
  const platform::Fill hollow = platform::Fill::Hollow();
  if (length > 2 * radius) {
    const double ux = (b.x - a.x) / length;
    const double uy = (b.y - a.y) / length;
    const auto along = [&](double distance, double across) {
      return platform::Point{static_cast<int>(std::lround(a.x + ux * distance - uy * across)),
                             static_cast<int>(std::lround(a.y + uy * distance + ux * across))};
    };
    const double head = std::max(4.0, 1.6 * width);
    const double tip = length - radius;
    const std::array<platform::Point, 3> arrowHead = {along(tip, 0), along(tip - 1.6 * head, head),
                                                      along(tip - 1.6 * head, -head)};
    const platform::Fill orange = platform::Fill::Solid(kHintColour);
    const int shaft = std::max(3, width * 2 / 3);
    context.SelectPen(platform::Pen{kOutlineColour, shaft + 4});
    context.Line(along(radius, 0), along(tip - head, 0));
    context.SelectFill(&orange);
    context.SelectPen(platform::Pen{kOutlineColour, 2});
    context.Polygon(arrowHead);
    context.SelectPen(platform::Pen{kHintColour, shaft});
    context.Line(along(radius, 0), along(tip - head, 0));
  }
  context.SelectFill(&hollow);
  for (const Square square : {from, to}) {
    const platform::Rect rect = HintRingRect(geometry_, square);
    context.SelectPen(platform::Pen{kOutlineColour, width + 4});
    context.Ellipse(Grown(rect, 2));
    context.SelectPen(platform::Pen{kHintColour, width});
    context.Ellipse(rect);
  }
  marks_.hint = {from, to};
  DrawCursor(context);
}

void BoardView::AnimateSlide(const Position& position, Square from, Square to) {
  const int s = geometry_.squareSize;
  const int p = geometry_.pieceInset;
  const int dx = Sign(to.x - from.x);
  const int dy = Sign(to.y - from.y);
  const platform::Point o = geometry_.origin;
  int px = o.x + s * from.x;
  int py = o.y + s * from.y;
  const int targetX = o.x + s * to.x;
  const int targetY = o.y + s * to.y;
  const int distance = std::max(std::abs(px - targetX), std::abs(py - targetY));
  if (distance == 0) return;

  const platform::Fill* fill =
      images_.PieceFill(CellValue(position, from.x, from.y) == kWhite ? kWhite : kBlack);
  const long start = platform::ClockMilliseconds();
  const float step = static_cast<float>(kSlideMilliseconds) / static_cast<float>(distance);
  int moved = 0;
  const auto stepsLeft = [&] { return moved < distance && (px != targetX || py != targetY); };
  // Step n is due n steps' time after the start; the slide ends one step after the last.
  dialog_.RunFrames(kFrameMilliseconds, [&] {
    const float elapsed = static_cast<float>(platform::ClockMilliseconds() - start);
    const auto due = [&] { return stepsLeft() && static_cast<float>(moved) * step <= elapsed; };
    if (due()) {
      platform::DrawingContext context(dialog_);
      context.SelectPen(AtSize(kThinPen, geometry_));
      context.SelectFill(fill);
      for (; due(); ++moved) {
        context.Ellipse(platform::Rect{px + p, py + p, px + s - p, py + s - p});
        px += dx;
        py += dy;
      }
    }
    return stepsLeft() || elapsed < static_cast<float>(moved) * step;
  });
  ForEachOnLine(from, to, [&](int c, int r) { Forget(SquareAt(c, r)); });
  platform::DrawingContext context(dialog_);
  DrawCursor(context);
}

void BoardView::DrawPath(const Position& position, Square from, Square to) {
  const int dx = Sign(to.x - from.x);
  const int dy = Sign(to.y - from.y);
  if (dx != 0 && dy != 0) {
    RedrawAll(position);
    return;
  }
  if (dx == 0 && dy == 0) return;
  platform::DrawingContext context(dialog_);
  context.SelectPen(AtSize(kThickPen, geometry_));
  BoardPainter painter(context, geometry_, images_, LabelsOnSquares());
  ForEachOnLine(from, to, [&](int c, int r) {
    painter.SquareAndPiece(position, c, r);
    Forget(SquareAt(c, r));
  });
  DrawCursor(context);
}

// The tile comes back under the old cursor's bands; the hint's rings and arrow, which
// reach into them, are drawn again.
void BoardView::SetCursor(std::optional<Square> square) {
  if (cursor_ == square) return;
  {
    platform::DrawingContext context(dialog_);
    if (cursor_) {
      BoardPainter painter(context, geometry_, images_, false);
      const platform::Rect rect = SquareRect(geometry_, cursor_->x, cursor_->y);
      for (const platform::Rect& side : FrameSides(rect, 2 * CursorBandWidth(geometry_))) {
        painter.TilePart(cursor_->x, cursor_->y, side);
      }
    }
    cursor_ = square;
    DrawCursor(context);
  }
  if (marks_.hint.size() == 2) DrawHint(marks_.hint[0], marks_.hint[1]);
}

void BoardView::DrawCursor(platform::DrawingContext& context) {
  if (!cursor_ || geometry_.squareSize <= 0) return;
  const int width = CursorBandWidth(geometry_);
  const platform::Rect outer = SquareRect(geometry_, cursor_->x, cursor_->y);
  for (const platform::Rect& side : FrameSides(outer, width)) {
    FillRect(context, side, kCursorEdgeColour);
  }
  for (const platform::Rect& side : FrameSides(Grown(outer, -width), width)) {
    FillRect(context, side, kCursorColour);
  }
}

}  // namespace loa
