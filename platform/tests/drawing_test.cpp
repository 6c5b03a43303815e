// Drawing in the client area: ellipses, pens and fills, bitmap copies, and the paint
// cycle of an invalidated area.
#include "platform/drawing.h"

#include <gtest/gtest.h>

#include "platform/chart_drawing.h"
#include "platform/test_driver.h"
#include "platform/tests/canvas.h"

namespace platform::tests {
namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);

// The smallest rectangle holding every pixel that differs from the background.
Rect Extent(const Image& image, Colour background) {
  Rect extent{image.width, image.height, 0, 0};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y) == background) continue;
      extent.left = std::min(extent.left, x);
      extent.top = std::min(extent.top, y);
      extent.right = std::max(extent.right, x + 1);
      extent.bottom = std::max(extent.bottom, y + 1);
    }
  }
  return extent;
}

using DrawingTest = CanvasTest;

class EllipseEdgesTest : public CanvasTest, public ::testing::WithParamInterface<int> {};

// The ellipse fills its rectangle up to, and not including, the right and bottom edges,
// whatever the width of its pen.
TEST_P(EllipseEdgesTest, StaysInsideItsRectangleAndTouchesEverySide) {
  const Colour background = Drawn().At(0, 0);
  {
    DrawingContext context(*canvas);
    context.SelectPen(Pen{Rgb(255, 0, 0), GetParam()});
    context.Ellipse(Rect{10, 20, 48, 58});
  }
  const Rect extent = Extent(Drawn(), background);
  EXPECT_EQ(extent.left, 10);
  EXPECT_EQ(extent.top, 20);
  EXPECT_EQ(extent.right, 48);
  EXPECT_EQ(extent.bottom, 58);
}

INSTANTIATE_TEST_SUITE_P(PenWidths, EllipseEdgesTest, ::testing::Values(1, 2, 3));

TEST_F(DrawingTest, AFreshContextDrawsWithAThinBlackPenAndAWhiteFill) {
  {
    DrawingContext context(*canvas);
    context.Ellipse(Rect{10, 10, 50, 50});
  }
  const Image image = Drawn();
  EXPECT_EQ(image.At(10, 29), kBlack);
  EXPECT_NE(image.At(11, 29), kBlack);
  EXPECT_EQ(image.At(30, 30), kWhite);
}

TEST_F(DrawingTest, EmptyOrInvertedRectanglesDrawNothing) {
  const Image before = Drawn();
  {
    DrawingContext context(*canvas);
    context.Ellipse(Rect{20, 20, 20, 40});
    context.Ellipse(Rect{30, 30, 10, 10});
    context.CopyBitmap(Bitmap::FromImage(CoordinatePicture(20, 20)), Point{0, 0},
                       Rect{5, 5, 5, 25});
  }
  EXPECT_EQ(Drawn().pixels, before.pixels);
}

// The pattern repeats from the client area's corner, not from the shape's.
TEST_F(DrawingTest, PatternFillsAreAnchoredAtTheClientAreasCorner) {
  const Image picture = CoordinatePicture(16, 16);
  const std::optional<Fill> pattern = Fill::Pattern(Bitmap::FromImage(picture));
  ASSERT_TRUE(pattern);
  {
    DrawingContext context(*canvas);
    context.SelectFill(&*pattern);
    context.Ellipse(Rect{37, 21, 77, 61});
  }
  const Image image = Drawn();
  for (int y = 35; y < 48; ++y) {
    for (int x = 50; x < 64; ++x)
      EXPECT_EQ(image.At(x, y), picture.At(x % 16, y % 16)) << x << "," << y;
  }
}

TEST_F(DrawingTest, AMissingFillKeepsTheOneInPlace) {
  const std::optional<Fill> red = Fill::Solid(Rgb(255, 0, 0));
  {
    DrawingContext context(*canvas);
    context.SelectFill(&*red);
    context.SelectFill(nullptr);
    context.Ellipse(Rect{10, 10, 50, 50});
  }
  EXPECT_EQ(Drawn().At(30, 30), Rgb(255, 0, 0));
  EXPECT_FALSE(Fill::Pattern(Bitmap()));
}

TEST_F(DrawingTest, BitmapsAreCopiedWithoutScaling) {
  const Image picture = CoordinatePicture(60, 60);
  const Image before = Drawn();
  {
    DrawingContext context(*canvas);
    context.CopyBitmap(Bitmap::FromImage(picture), Point{10, 20}, Rect{5, 6, 25, 36});
  }
  const Image image = Drawn();
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 50; ++x) {
      const bool inside = x >= 5 && x < 25 && y >= 6 && y < 36;
      EXPECT_EQ(image.At(x, y), inside ? picture.At(x - 5 + 10, y - 6 + 20) : before.At(x, y))
          << x << "," << y;
    }
  }
}

TEST_F(DrawingTest, WhatIsDrawnShowsAtOnce) {
  {
    DrawingContext context(*canvas);
    context.SelectPen(Pen{Rgb(0, 0, 255), 2});
    context.Ellipse(Rect{10, 10, 50, 50});
    EXPECT_EQ(testing::ShownClientArea(*canvas).At(10, 30), Rgb(0, 0, 255));
  }
}

TEST_F(DrawingTest, InvalidatingPaintsAtOnceAndErasesWhenAsked) {
  canvas->paint = [](Canvas& dialog) { PaintCycle cycle(dialog); };
  {
    DrawingContext context(*canvas);
    context.Ellipse(Rect{0, 0, 60, 60});
  }
  const int paintsBefore = canvas->paints;
  canvas->MarkForPainting(Rect{0, 0, 30, 30}, false);
  canvas->PaintMarked();
  EXPECT_EQ(canvas->paints, paintsBefore + 1);
  EXPECT_EQ(Drawn().At(30, 30), kWhite);
  canvas->MarkForPainting(Rect{0, 0, 60, 60}, true);
  canvas->PaintMarked();
  EXPECT_EQ(canvas->paints, paintsBefore + 2);
  EXPECT_NE(Drawn().At(30, 30), kWhite);
  canvas->PaintMarked();
  EXPECT_EQ(canvas->paints, paintsBefore + 2);
}

TEST_F(DrawingTest, APaintCycleDrawsOnlyWhereTheAreaWasInvalid) {
  canvas->paint = [](Canvas& dialog) {
    PaintCycle cycle(dialog);
    cycle.SelectFill(nullptr);
    cycle.Ellipse(Rect{0, 0, 80, 80});
  };
  canvas->MarkForPainting(Rect{0, 0, 40, 80}, true);
  canvas->PaintMarked();
  const Image image = Drawn();
  EXPECT_EQ(image.At(39, 40), kWhite);
  EXPECT_NE(image.At(40, 40), kWhite);
}

// A chart drawn in a rectangle of a paint covers that rectangle alone, with its bars, its
// flag, its labels and its background where the chart window shows them.
TEST_F(DrawingTest, AChartDrawsInAnyRectangleOfAPaint) {
  ChartContents contents;
  contents.points = {{0.5, ChartMark::Value, false, "1", ""},
                     {-0.5, ChartMark::Value, true, "2", ""},
                     {0, ChartMark::BottomDecided, false, "3", ""}};
  contents.labels = {{{1, "+6"}, {0, "0"}, {-1, "-6"}}, "White", "Move"};
  const Rect area{40, 0, 300, 80};
  const ChartPicture picture = ChartPictureOf(area, contents);
  const Colour outside = Drawn().At(39, 40);
  canvas->paint = [&](Canvas& dialog) {
    PaintCycle cycle(dialog);
    DrawChart(cycle, picture);
  };
  canvas->MarkForPainting(Rect{0, 0, 300, 80}, true);
  canvas->PaintMarked();
  const Image image = Drawn();
  EXPECT_EQ(image.At(39, 40), outside);
  EXPECT_EQ(image.At(299, 79), kChartBackground);
  // Away from the lines: the first bar's top left, the last one's bottom right.
  const Rect& first = picture.bars.front().rect;
  EXPECT_EQ(image.At(first.left + 1, first.top + 1), kChartTopBar);
  const Rect& last = picture.bars.back().rect;
  EXPECT_EQ(image.At(last.right - 1, last.bottom - 1), kChartBottomDecided);
  EXPECT_EQ(image.At(last.right, last.bottom - 1), kChartBackground);
  EXPECT_EQ(image.At(last.right - 1, last.bottom), kChartBackground);
  const Point flag = ChartColumnCentre(area, contents, 1);
  const Rect& square = picture.marks[1].rect;
  EXPECT_EQ(image.At(flag.x, (square.top + square.bottom) / 2), kChartFlag);
  int letters = 0;
  for (int y = 16; y < 64; ++y)
    for (int x = 40; x < 70; ++x) letters += image.At(x, y) != kChartBackground;
  EXPECT_GT(letters, 10) << "the heights' labels";
}

TEST(HiddenDialogTest, PaintsWhenItShowsAndNotBefore) {
  Canvas canvas;
  canvas.MarkForPainting(Rect{0, 0, 10, 10}, true);
  canvas.PaintMarked();
  EXPECT_EQ(canvas.paints, 0);
  testing::Open(canvas);
  EXPECT_EQ(canvas.initialisations, 1);
  EXPECT_EQ(canvas.paints, 1);
}

}  // namespace
}  // namespace platform::tests
