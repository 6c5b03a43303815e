#include <algorithm>
#include <cstdlib>

#include "engine/game_state.h"
#include "platform/clock.h"
#include "platform/drawing.h"
#include "ui/board_geometry.h"
#include "ui/board_images.h"
#include "ui/game_dlg.h"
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

// The square's part of the board picture, copied without scaling: a smaller square
// shows the top-left part of its tile.
void DrawTile(platform::DrawingContext& context, int c, int r) {
  context.CopyBitmap(boardImages.board, platform::Point{kTileSize * c, kTileSize * r},
                     SquareRect(boardGeometry, c, r));
}

// The piece of the cell value with the pen in place; other values draw nothing.
void DrawPiece(platform::DrawingContext& context, int c, int r, int value) {
  if (!IsPiece(value)) return;
  context.SelectFill(PieceFill(value));
  context.Ellipse(PieceRect(boardGeometry, c, r));
}

void DrawSquareAndPiece(platform::DrawingContext& context, const Position& position, int c, int r) {
  DrawTile(context, c, r);
  DrawPiece(context, c, r, CellValue(position, c, r));
}

void DrawAllSquares(platform::DrawingContext& context, const Position& position,
                    const platform::Pen& piecePen) {
  context.SelectPen(piecePen);
  for (int c = 0; c < 8; ++c) {
    for (int r = 0; r < 8; ++r) DrawSquareAndPiece(context, position, c, r);
  }
}

void WaitUntil(long start, float dueMilliseconds) {
  while (static_cast<float>(platform::ClockMilliseconds() - start) < dueMilliseconds) {
  }
}

}  // namespace

void CGameDlg::OnBoardPaint() {
  ScaleToWindow(boardGeometry, GetWindowRect());
  DrawBoard(gameState.position);
  // A minimised window shows its icon, centred, where it would show the board.
  if (!IsIconic()) return;
  platform::PaintCycle cycle(*this);
  cycle.EraseBackground();
  const platform::Rect client = GetClientRect();
  cycle.DrawIconAt(icon_, platform::Point{(client.Width() - icon_.Width() + 1) / 2,
                                          (client.Height() - icon_.Height() + 1) / 2});
}

void CGameDlg::DrawBoard(const Position& position) {
  platform::PaintCycle cycle(*this);
  DrawAllSquares(cycle, position, kThinPen);
}

void CGameDlg::RedrawAll(const Position& position) {
  platform::DrawingContext context(*this);
  DrawAllSquares(context, position, kThickPen);
}

void CGameDlg::DrawSquare(int column, int row, int value) {
  if (column == 0 || row == 0) return;
  platform::DrawingContext context(*this);
  if (value == 0) DrawTile(context, column - 1, row - 1);
  DrawPiece(context, column - 1, row - 1, value);
}

void CGameDlg::DrawSelection(int column, int row) {
  platform::DrawingContext context(*this);
  context.SelectPen(kSelectionPen);
  context.Ellipse(PieceRect(boardGeometry, column - 1, row - 1));
}

void CGameDlg::DrawMarker(int column, int row, platform::Colour colour) {
  platform::DrawingContext context(*this);
  context.SelectPen(platform::Pen{colour, 1});
  context.Ellipse(MarkerRect(boardGeometry, column - 1, row - 1));
}

// The piece moves one pixel per step, each step due at its share of the slide's time
// counted from the start, so that slow drawing shortens the waits rather than
// lengthening the slide. The trail stays until the path is drawn again.
void CGameDlg::AnimateSlide(const Position& position, int x0, int y0, int x1, int y1) {
  const int s = boardGeometry.squareSize;
  const int p = boardGeometry.pieceInset;
  const int dx = Sign(x1 - x0);
  const int dy = Sign(y1 - y0);
  int px = s * x0;
  int py = s * y0;
  const int targetX = s * x1;
  const int targetY = s * y1;
  const int distance = std::max(std::abs(px - targetX), std::abs(py - targetY));
  if (distance == 0) return;

  platform::DrawingContext context(*this);
  context.SelectFill(CellValue(position, x0, y0) == kWhite ? whitePieceBrush : blackPieceBrush);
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

void CGameDlg::DrawPath(const Position& position, int x0, int y0, int x1, int y1) {
  const int dx = Sign(x1 - x0);
  const int dy = Sign(y1 - y0);
  if (dx != 0 && dy != 0) {
    RedrawAll(position);
    return;
  }
  if (dx == 0 && dy == 0) return;
  platform::DrawingContext context(*this);
  context.SelectPen(kThickPen);
  for (int c = x0, r = y0;; c += dx, r += dy) {
    DrawSquareAndPiece(context, position, c, r);
    if (c == x1 && r == y1) break;
  }
}

void CGameDlg::ShowTargets() {
  const MoveTargets targets =
      TargetsOf(gameState.position, gameState.clickX - 1, gameState.clickY - 1);
  for (int i = 0; i < targets.count; ++i) {
    DrawMarker(targets.squares[i].x + 1, targets.squares[i].y + 1, kTargetColour);
  }
}

void CGameDlg::HideTargets() {
  if (gameState.selX == 0 || gameState.selY == 0) return;
  const MoveTargets targets = TargetsOf(gameState.position, gameState.selX - 1, gameState.selY - 1);
  for (int i = 0; i < targets.count; ++i) {
    const Target square = targets.squares[i];
    DrawSquare(square.x + 1, square.y + 1, CellValue(gameState.position, square.x, square.y));
  }
}

}  // namespace loa
