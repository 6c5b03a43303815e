// The chart's picture and the value under a click, as every backend draws and reads them.
#include "platform/chart_window.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ChartGeometryTest, EveryPixelOfAColumnLeadsToItsValueAndTheMarginsToNone) {
  constexpr int kWidth = 108;  // 100 across the columns, between margins of 4
  struct Case {
    int x;
    std::optional<int> index;
  };
  const Case cases[] = {{3, std::nullopt}, {4, 0}, {23, 0}, {24, 1}, {103, 4}, {104, std::nullopt},
                        {-1, std::nullopt}};
  for (const Case& c : cases)
    EXPECT_EQ(ChartIndexAt(kWidth, 50, 5, Point{c.x, 10}), c.index) << c.x;
  EXPECT_EQ(ChartIndexAt(kWidth, 50, 5, Point{50, 50}), std::nullopt);
  EXPECT_EQ(ChartIndexAt(kWidth, 50, 0, Point{50, 10}), std::nullopt);
  for (int index = 0; index < 5; ++index)
    EXPECT_EQ(ChartIndexAt(kWidth, 50, 5, ChartColumnCentre(kWidth, 50, 5, index)), index);
}

TEST(ChartGeometryTest, ValuesStandAboveOrBelowTheMiddleAndDecidedSidesFillTheirHalf) {
  const std::vector<ChartPoint> points = {{1.0, ChartMark::Value},
                                          {-0.5, ChartMark::Value},
                                          {0, ChartMark::TopDecided},
                                          {0, ChartMark::BottomDecided}};
  const ChartPicture picture = ChartPictureOf(108, 108, points, 1);
  ASSERT_EQ(picture.bars.size(), 4u);
  EXPECT_EQ(picture.bars[0].colour, kChartTopBar);
  EXPECT_EQ(picture.bars[0].rect.top, 4);
  EXPECT_EQ(picture.bars[0].rect.bottom, 55);
  EXPECT_EQ(picture.bars[1].colour, kChartBottomBar);
  EXPECT_EQ(picture.bars[1].rect.top, 54);
  EXPECT_EQ(picture.bars[1].rect.bottom, 80);
  EXPECT_EQ(picture.bars[2].colour, kChartTopDecided);
  EXPECT_EQ(picture.bars[2].rect.top, 4);
  EXPECT_EQ(picture.bars[3].colour, kChartBottomDecided);
  EXPECT_EQ(picture.bars[3].rect.bottom, 104);
  // The highlighted value's column is marked across the whole height.
  const Point centre = ChartColumnCentre(108, 108, 4, 1);
  bool marked = false;
  for (const ChartPicture::Line& line : picture.lines) {
    marked |= line.colour == kChartHighlight && line.from.x == centre.x && line.from.y == 0 &&
              line.to.y == 107;
  }
  EXPECT_TRUE(marked);
}

ChartContents LabelledContents() {
  ChartContents contents;
  contents.points = {{0.5, ChartMark::Value, false, "1", "1. a: +3.0"},
                     {-0.5, ChartMark::Value, true, "1", "1... b: -3.0 ?"},
                     {0, ChartMark::TopDecided, false, "2", "2. c: +#1"}};
  contents.labels = {{{1, "+6"}, {0, "0"}, {-1, "-6"}}, "White", "Move"};
  return contents;
}

bool Has(const ChartPicture& picture, const std::string& text) {
  for (const ChartPicture::Text& item : picture.texts)
    if (item.text == text) return true;
  return false;
}

// With labels and room for them the values leave a strip on the left for the heights
// and strips above and beneath for the titles and the columns' labels, in any rectangle.
TEST(ChartLabelsTest, LeaveStripsAroundTheValuesAndLabelEachHeightAndNewColumnLabel) {
  const Rect area{100, 50, 580, 210};
  const ChartContents contents = LabelledContents();
  const ChartPicture picture = ChartPictureOf(area, contents);
  EXPECT_EQ(picture.area.left, 100);
  ASSERT_EQ(picture.bars.size(), 3u);
  EXPECT_GT(picture.bars[0].rect.left, 130);
  EXPECT_EQ(picture.bars[2].rect.top, 50 + 16 + 4);  // a decided side's edge
  EXPECT_EQ(picture.bars[2].rect.bottom, 50 + 80);   // the middle of the values
  for (const char* text : {"+6", "0", "-6", "White", "Move", "1", "2"})
    EXPECT_TRUE(Has(picture, text)) << text;
  // A label like the one before it stands once; no caption without the pointer.
  EXPECT_EQ(picture.texts.size(), 7u);
  for (const ChartPicture::Text& text : picture.texts) {
    EXPECT_GE(text.box.left, area.left) << text.text;
    EXPECT_LE(text.box.bottom, area.bottom) << text.text;
  }
  // A click on a column's middle finds it.
  for (int index = 0; index < 3; ++index)
    EXPECT_EQ(ChartIndexAt(area, contents, ChartColumnCentre(area, contents, index)), index);
  EXPECT_EQ(ChartIndexAt(area, contents, Point{110, 100}), std::nullopt);
}

TEST(ChartLabelsTest, TheFlaggedValueHasAnEdgedSquareOnTheCurve) {
  const Rect area{0, 0, 480, 160};
  const ChartContents contents = LabelledContents();
  const ChartPicture picture = ChartPictureOf(area, contents);
  ASSERT_EQ(picture.marks.size(), 2u);
  const Point centre = ChartColumnCentre(area, contents, 1);
  EXPECT_EQ(picture.marks[0].colour, kChartFlagEdge);
  EXPECT_EQ(picture.marks[1].colour, kChartFlag);
  const Rect& flag = picture.marks[1].rect;
  EXPECT_EQ(flag.left + flag.right - 1, 2 * centre.x);
  // On the curve: where the line from the column before ends.
  bool onCurve = false;
  for (const ChartPicture::Line& line : picture.lines)
    onCurve |= line.colour == kChartLine && line.to.x == centre.x &&
               line.to.y == (flag.top + flag.bottom - 1) / 2;
  EXPECT_TRUE(onCurve);
}

TEST(ChartLabelsTest, TheValueUnderThePointerIsNamedAboveTheValues) {
  const Rect area{0, 0, 480, 160};
  ChartContents contents = LabelledContents();
  for (const int index : {0, 1, 2}) {
    contents.hovered = index;
    const ChartPicture picture = ChartPictureOf(area, contents);
    const std::string& caption = contents.points[static_cast<std::size_t>(index)].caption;
    ASSERT_TRUE(Has(picture, caption)) << index;
    EXPECT_EQ(picture.texts.back().box.bottom, 16);
    EXPECT_EQ(picture.texts.back().corner, ChartPicture::Text::Corner::BottomRight);
  }
  contents.hovered = 3;
  EXPECT_EQ(ChartPictureOf(area, contents).texts.size(), 7u);
}

// An area too small for the labels shows the values alone, over all of it.
TEST(ChartLabelsTest, AnAreaWithoutRoomForTheLabelsShowsTheValuesAlone) {
  const ChartContents contents = LabelledContents();
  const ChartPicture picture = ChartPictureOf(Rect{0, 0, 108, 60}, contents);
  EXPECT_TRUE(picture.texts.empty());
  EXPECT_EQ(picture.bars[0].rect.left, 4);
}

}  // namespace
}  // namespace platform
