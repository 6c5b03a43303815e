// What the board looks like: the tiles, the pieces, the marks and the slide, read back
// from the pixels of the real window.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/images.h"
#include "platform/test_driver.h"
#include "ui/board_geometry.h"
#include "ui/commands.h"
#include "ui/pictures.h"
#include "ui/tests/game_window_fixture.h"

namespace loa::testing {
namespace {

namespace driver = platform::testing;

class BoardRenderingTest : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    board = driver::PixelsOf(platform::LoadBitmapFromProgram(pictures::kBoard));
    whiteToken = driver::PixelsOf(platform::LoadBitmapFromProgram(pictures::kWhiteToken));
    blackToken = driver::PixelsOf(platform::LoadBitmapFromProgram(pictures::kBlackToken));
  }

  // The square's picture, left of its piece's ellipse, is the tile's top-left part.
  bool ShowsTileEdge(const platform::Image& image, int column, int row) const {
    const platform::Rect square = Square(column, row);
    const platform::Rect strip{square.left, square.top, Piece(column, row).left, square.bottom};
    return SameAsPicture(image, strip, board, 50 * (column - 1) - square.left,
                         50 * (row - 1) - square.top);
  }

  // The middle of a piece shows its texture repeated from the client area's corner.
  bool ShowsTexture(const platform::Image& image, int column, int row,
                    const platform::Image& token) const {
    const platform::Rect piece = Piece(column, row);
    const int cx = (piece.left + piece.right) / 2;
    const int cy = (piece.top + piece.bottom) / 2;
    for (int y = cy - 5; y <= cy + 5; ++y) {
      for (int x = cx - 5; x <= cx + 5; ++x) {
        if (image.At(x, y) != token.At(x % 50, y % 50)) return false;
      }
    }
    return true;
  }

  platform::Colour LeftEdgeOfPiece(const platform::Image& image, int column, int row,
                                   int inwards = 0) const {
    const platform::Rect piece = Piece(column, row);
    return image.At(piece.left + inwards, (piece.top + piece.bottom) / 2);
  }

  platform::Image board;
  platform::Image whiteToken;
  platform::Image blackToken;
};

TEST_F(BoardRenderingTest, DrawsEveryTileUnscaledAndEveryPieceWithItsTexture) {
  const platform::Image image = Drawn();
  for (int column = 1; column <= 8; ++column) {
    for (int row = 1; row <= 8; ++row) {
      EXPECT_TRUE(ShowsTileEdge(image, column, row)) << column << "," << row;
      const int cell = game().CurrentPosition().cells[CellIndex(column - 1, row - 1)];
      if (cell == 0) {
        EXPECT_TRUE(SameAsPicture(image, Square(column, row), board, 0, 0));
      } else {
        EXPECT_TRUE(ShowsTexture(image, column, row, cell == 1 ? whiteToken : blackToken));
        EXPECT_EQ(LeftEdgeOfPiece(image, column, row), kBlackColour);
      }
    }
  }
}

TEST_F(BoardRenderingTest, TheTopLeftSquareIsDarkAndItsNeighbourGreyBlue) {
  const platform::Image image = Drawn();
  const platform::Colour dark = image.At(2, 2);
  const platform::Colour greyBlue = image.At(52, 2);
  EXPECT_LT(platform::BlueOf(dark), 110);
  EXPECT_GT(platform::BlueOf(greyBlue), platform::RedOf(greyBlue) + 20);
}

TEST_F(BoardRenderingTest, RedrawingAllGivesThePiecesAThickerOutline) {
  EXPECT_NE(LeftEdgeOfPiece(Drawn(), 2, 1, 1), kBlackColour);
  window->RedrawAll(game().CurrentPosition());
  const platform::Image image = Drawn();
  EXPECT_EQ(LeftEdgeOfPiece(image, 2, 1, 0), kBlackColour);
  EXPECT_EQ(LeftEdgeOfPiece(image, 2, 1, 1), kBlackColour);
  EXPECT_NE(LeftEdgeOfPiece(image, 2, 1, 2), kBlackColour);
}

TEST_F(BoardRenderingTest, SelectionIsAWhiteDiscRingedInRedOverThePiece) {
  ClickSquare(2, 1);
  const platform::Image image = Drawn();
  const platform::Rect piece = Piece(2, 1);
  EXPECT_EQ(LeftEdgeOfPiece(image, 2, 1), kRed);
  EXPECT_EQ(image.At(piece.right - 1, (piece.top + piece.bottom) / 2), kRed);
  EXPECT_GT(CountColour(image, piece, kWhiteColour), 900);
  EXPECT_TRUE(ShowsTileEdge(image, 2, 1));
}

TEST_F(BoardRenderingTest, TargetsOfTheSelectedPieceAreRingedInGreen) {
  ClickSquare(2, 1);
  const platform::Image image = Drawn();
  for (const auto& [column, row] : {std::pair{2, 3}, {4, 3}, {8, 1}}) {
    EXPECT_GT(CountColour(image, Marker(column, row), kGreen), 8) << column << "," << row;
    const platform::Rect marker = Marker(column, row);
    EXPECT_EQ(image.At((marker.left + marker.right) / 2, (marker.top + marker.bottom) / 2),
              kWhiteColour);
  }
  int greenSquares = 0;
  for (int column = 1; column <= 8; ++column) {
    for (int row = 1; row <= 8; ++row)
      greenSquares += CountColour(image, Square(column, row), kGreen) > 0;
  }
  EXPECT_EQ(greenSquares, 3);
}

TEST_F(BoardRenderingTest, MarkersAreSixPixelsWideInTheMiddleOfTheSquare) {
  window->DrawMarker(4, 5, kLastMoveColour);
  const platform::Image image = Drawn();
  const platform::Rect square = Square(4, 5);
  const platform::Rect marker{square.left + 22, square.top + 22, square.left + 28, square.top + 28};
  const int inside = CountColour(image, marker, kBlue);
  EXPECT_GT(inside, 8);
  EXPECT_EQ(CountColour(image, square, kBlue), inside);
}

TEST_F(BoardRenderingTest, SlideLeavesATrailEndingOnePixelBeforeTheDestination) {
  const platform::Image before = Drawn();
  const auto start = std::chrono::steady_clock::now();
  window->AnimateSlide(game().CurrentPosition(), 1, 0, 1, 2);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // The slide's clock counts whole milliseconds.
  EXPECT_GE(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count(), 299000);

  const platform::Image image = Drawn();
  const platform::Rect destination = Piece(2, 3);
  const int middle = (destination.left + destination.right) / 2;
  EXPECT_EQ(image.At(middle, destination.bottom - 2), kBlackColour);
  EXPECT_EQ(image.At(middle, destination.bottom - 1), before.At(middle, destination.bottom - 1));
}

TEST_F(BoardRenderingTest, StraightPathRepaintsOnlyItsLine) {
  window->DrawMarker(2, 2, kTargetColour);
  window->DrawMarker(5, 5, kTargetColour);
  window->DrawPath(game().CurrentPosition(), 1, 0, 1, 2);
  const platform::Image image = Drawn();
  EXPECT_EQ(CountColour(image, Square(2, 2), kGreen), 0);
  EXPECT_GT(CountColour(image, Square(5, 5), kGreen), 0);
  EXPECT_EQ(LeftEdgeOfPiece(image, 2, 1, 1), kBlackColour);
}

TEST_F(BoardRenderingTest, DiagonalPathRepaintsTheWholeBoard) {
  window->DrawMarker(5, 5, kTargetColour);
  window->DrawPath(game().CurrentPosition(), 2, 0, 0, 2);
  EXPECT_EQ(CountColour(Drawn(), Square(5, 5), kGreen), 0);
}

struct SquareCase {
  int column;
  int row;
  int value;
  bool changes;
};

class DrawSquareTest : public BoardRenderingTest,
                       public ::testing::WithParamInterface<SquareCase> {};

TEST_P(DrawSquareTest, DrawsOnlyForARealSquareAndCellValue) {
  window->DrawMarker(3, 3, kTargetColour);
  const platform::Image before = Drawn();
  const SquareCase& square = GetParam();
  window->DrawSquare(square.column, square.row, square.value);
  EXPECT_EQ(Drawn().pixels != before.pixels, square.changes);
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawSquareTest,
                         ::testing::Values(SquareCase{0, 3, 1, false}, SquareCase{3, 0, 1, false},
                                           SquareCase{3, 3, 3, false}, SquareCase{3, 3, 0, true},
                                           SquareCase{3, 3, 2, true}));

TEST_F(BoardRenderingTest, EmptySquareValueWipesTheMarkAndAPieceCoversIt) {
  window->DrawMarker(3, 3, kTargetColour);
  window->DrawSquare(3, 3, 0);
  EXPECT_TRUE(SameAsPicture(Drawn(), Square(3, 3), board, 0, 0));
  window->DrawMarker(3, 3, kTargetColour);
  window->DrawSquare(3, 3, 2);
  const platform::Image image = Drawn();
  EXPECT_EQ(CountColour(image, Square(3, 3), kGreen), 0);
  EXPECT_TRUE(ShowsTexture(image, 3, 3, blackToken));
}

TEST_F(BoardRenderingTest, HidingTargetsWithNothingSelectedDrawsNothing) {
  window->DrawMarker(2, 3, kTargetColour);
  const platform::Image before = Drawn();
  window->HideTargets();
  EXPECT_EQ(Drawn().pixels, before.pixels);
}

}  // namespace
}  // namespace loa::testing
