#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/position.h"
#include "platform/dialog.h"
#include "platform/drawing.h"
#include "ui/board_geometry.h"
#include "ui/board_images.h"

namespace loa {

// The cell value of column c and row r; squares off the board, which a refused
// computer move can name, hold nothing.
int CellValue(const Position& position, int c, int r);

// The marks that the board shows over the position, as drawn and not yet drawn over.
// Squares count from 0, column from the left and row from the top.
struct BoardMarks {
  std::optional<Square> selection;  // the red ring of the selected piece
  std::vector<Square> targets;      // green: where the selected piece can go
  std::vector<Square> lastMove;     // blue: from and to of the last move
  std::vector<Square> hint;         // orange: from and to of the hinted move

  bool operator==(const BoardMarks&) const = default;
};

inline constexpr platform::Colour kLastMoveColour = 0xFF0000;  // blue
inline constexpr platform::Colour kTargetColour = 0xFF64;      // green
inline constexpr platform::Colour kHintColour = 0x00A5FF;      // orange

// The kinds of marker, each with its colour.
enum class Marker { Target, LastMove, Hint };

// The hint's ring on a square: the rectangle its outline is inscribed in and the width
// of its orange stroke, which runs inside the rectangle.
platform::Rect HintRingRect(const BoardGeometry& geometry, Square square);
int HintRingWidth(const BoardGeometry& geometry);

inline constexpr platform::Colour kCursorColour = platform::Rgb(255, 220, 0);
inline constexpr platform::Colour kCursorEdgeColour = platform::Rgb(0, 0, 0);
// The width of each of the cursor's two bands, the black and the yellow.
int CursorBandWidth(const BoardGeometry& geometry);

// The labels of the squares as the notation names them: the column's letter under the
// bottom row, the row's number beside the left column, both drawn inside those squares.
std::string ColumnLabel(int column);
std::string RowLabel(int row);

// The board in the dialog's client area: it draws the squares, the pieces, the marks
// and the slide with the dialog's pictures at its scale, and keeps the marks that are
// shown, so that what the board shows can be asked. Drawing over a square takes its
// marks away; drawing the whole board takes them all.
class BoardView {
 public:
  BoardView(platform::Dialog& dialog, const BoardGeometry& geometry, const BoardImages& images);

  const BoardMarks& Marks() const { return marks_; }

  // Whether the edge squares carry the column letters and row numbers; they are drawn
  // with every square from the next drawing on.
  void ShowCoordinates(bool shown) { coordinates_ = shown; }
  bool CoordinatesShown() const { return coordinates_; }
  // In the player's view the coordinates stand in the margin around the squares, always,
  // and never on the squares.
  void PutCoordinatesInMargin(bool inMargin) { inMargin_ = inMargin; }

  // The whole board in a paint, pieces outlined thinly; and outside one, thickly.
  void Paint(const Position& position);
  void RedrawAll(const Position& position);
  // The square's tile and piece for the cell value 0, the piece alone for a piece;
  // other values draw nothing.
  void DrawSquare(Square square, int value);
  void DrawSelection(Square square);
  void DrawMarker(Square square, Marker marker);
  // The hinted move: a thick ring on each of its squares and an arrow from one to the
  // other, orange outlined in black so that they stand out on both tiles and both pieces.
  void DrawHint(Square from, Square to);
  // The keyboard's square cursor, none for hidden: a thick frame inside the square's edge,
  // clear of its piece and marks, black outside and yellow inside so that it shows on both
  // tiles and at every size. Drawing the board or the square draws it again.
  void SetCursor(std::optional<Square> square);
  std::optional<Square> Cursor() const { return cursor_; }
  // The piece on from moves one pixel per step towards to, each step due at its share of
  // the slide's time counted from the start, so that slow drawing shortens the waits
  // rather than lengthening the slide; the dialog paints between the frames. The trail
  // stays until the path is drawn again.
  void AnimateSlide(const Position& position, Square from, Square to);
  // The squares from one end of a move to the other; a diagonal move redraws the board.
  void DrawPath(const Position& position, Square from, Square to);

 private:
  void Forget(Square square);
  void DrawCursor(platform::DrawingContext& context);
  bool LabelsOnSquares() const { return coordinates_ && !inMargin_; }

  platform::Dialog& dialog_;
  const BoardGeometry& geometry_;
  const BoardImages& images_;
  BoardMarks marks_;
  bool coordinates_ = false;
  bool inMargin_ = false;
  std::optional<Square> cursor_;
};

}  // namespace loa
