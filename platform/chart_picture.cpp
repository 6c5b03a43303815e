#include "platform/chart_picture.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int kMargin = 4;        // around the bars, so that a decided side stands out
constexpr int kAxisWidth = 34;    // for the labelled heights, left of the values
constexpr int kStrip = 16;        // for the titles above the values and the labels beneath
constexpr int kMinLabelGap = 16;  // between the labels along the bottom
constexpr int kFlagHalf = 4;      // of a flagged value's square

// Where the values lie in the area: all of it, or what the labels leave when there is
// room for them.
Rect PlotOf(const Rect& area, const ChartLabels& labels) {
  const bool room = area.Width() >= 4 * kAxisWidth && area.Height() >= 5 * kStrip;
  if (labels.ticks.empty() || !room) return area;
  return Rect{area.left + kAxisWidth, area.top + kStrip, area.right, area.bottom - kStrip};
}

struct Columns {
  int left;
  int inner;  // the width that the columns share
  int count;

  int Start(int index) const { return left + index * inner / count; }
  int End(int index) const { return left + (index + 1) * inner / count; }
  int Centre(int index) const { return (Start(index) + End(index) - 1) / 2; }
};

Columns ColumnsOf(const Rect& plot, int count) {
  return Columns{plot.left + kMargin, std::max(0, plot.Width() - 2 * kMargin), std::max(1, count)};
}

int MiddleOf(const Rect& plot) {
  return plot.top + plot.Height() / 2;
}

int YOfValue(const Rect& plot, double value) {
  const int middle = MiddleOf(plot);
  const int half = std::max(0, middle - plot.top - kMargin);
  return middle - static_cast<int>(std::clamp(value, -1.0, 1.0) * half);
}

int YOf(const Rect& plot, const ChartPoint& point) {
  switch (point.mark) {
    case ChartMark::TopDecided:
      return plot.top + kMargin;
    case ChartMark::BottomDecided:
      return plot.bottom - kMargin - 1;
    case ChartMark::Value:
      break;
  }
  return YOfValue(plot, point.value);
}

ChartPicture::Bar BarOf(const Rect& plot, const Columns& columns, int index,
                        const ChartPoint& point) {
  const int middle = MiddleOf(plot);
  // A gap of a pixel between columns that are wide enough to spare it.
  const int width = columns.End(index) - columns.Start(index);
  Rect bar{columns.Start(index), 0, columns.End(index) - (width > 2 ? 1 : 0), 0};
  switch (point.mark) {
    case ChartMark::TopDecided:
      bar.top = plot.top + kMargin, bar.bottom = middle;
      return {bar, kChartTopDecided};
    case ChartMark::BottomDecided:
      bar.top = middle, bar.bottom = plot.bottom - kMargin;
      return {bar, kChartBottomDecided};
    case ChartMark::Value:
      break;
  }
  const int y = YOf(plot, point);
  bar.top = std::min(y, middle), bar.bottom = std::max(y, middle) + 1;
  return {bar, y <= middle ? kChartTopBar : kChartBottomBar};
}

void AddCurve(ChartPicture& picture, const Rect& plot, const std::vector<ChartPoint>& points) {
  const Columns columns = ColumnsOf(plot, static_cast<int>(points.size()));
  const int middle = MiddleOf(plot);
  picture.lines.push_back(
      {{plot.left + kMargin, middle}, {plot.right - kMargin - 1, middle}, kChartMiddle});
  for (std::size_t i = 1; i < points.size(); ++i) {
    const int at = static_cast<int>(i);
    picture.lines.push_back({{columns.Centre(at - 1), YOf(plot, points[i - 1])},
                             {columns.Centre(at), YOf(plot, points[i])},
                             kChartLine});
  }
}

void AddHighlight(ChartPicture& picture, const Rect& plot, int count, int index) {
  const int x = ColumnsOf(plot, count).Centre(index);
  for (int dx = -1; dx <= 1; ++dx)
    picture.lines.push_back({{x + dx, plot.top}, {x + dx, plot.bottom - 1}, kChartHighlight});
}

// A flagged value gets a square on the curve, edged so that it shows on every bar.
void AddFlags(ChartPicture& picture, const Rect& plot, const std::vector<ChartPoint>& points) {
  const Columns columns = ColumnsOf(plot, static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!points[i].flagged) continue;
    const Point at{columns.Centre(static_cast<int>(i)), YOf(plot, points[i])};
    const Rect outer{at.x - kFlagHalf, at.y - kFlagHalf, at.x + kFlagHalf + 1,
                     at.y + kFlagHalf + 1};
    picture.marks.push_back({outer, kChartFlagEdge});
    picture.marks.push_back(
        {Rect{outer.left + 1, outer.top + 1, outer.right - 1, outer.bottom - 1}, kChartFlag});
  }
}

void AddText(ChartPicture& picture, const Rect& box, const std::string& text,
             ChartPicture::Text::Corner corner) {
  if (!text.empty()) picture.texts.push_back({box, text, kChartText, corner});
}

// The heights' labels right-aligned against the values, each with a tick, and the titles
// in the corners the values leave.
void AddValueAxis(ChartPicture& picture, const Rect& area, const Rect& plot,
                  const ChartLabels& labels) {
  using Corner = ChartPicture::Text::Corner;
  for (const ChartTick& tick : labels.ticks) {
    const int y = YOfValue(plot, tick.value);
    picture.lines.push_back({{plot.left, y}, {plot.left + kMargin - 1, y}, kChartMiddle});
    const int half = kChartTextHeight / 2 + 1;
    AddText(picture, Rect{area.left, y - half - 1, plot.left - 2, y + half}, tick.text,
            Corner::BottomRight);
  }
  AddText(picture, Rect{area.left + 2, area.top + 2, plot.right, plot.top}, labels.valueTitle,
          Corner::TopLeft);
  AddText(picture, Rect{area.left + 2, plot.bottom + 2, plot.left, area.bottom}, labels.pointTitle,
          Corner::TopLeft);
}

// The columns' labels from the left, each one that differs from the last one drawn and
// clears it, so that none runs into another.
void AddPointLabels(ChartPicture& picture, const Rect& area, const Rect& plot,
                    const ChartContents& contents) {
  const Columns columns = ColumnsOf(plot, static_cast<int>(contents.points.size()));
  const std::string* last = nullptr;
  int free = plot.left;  // where the next label may begin
  for (std::size_t i = 0; i < contents.points.size(); ++i) {
    const std::string& label = contents.points[i].label;
    // Letters of the labels are about half as wide as they are high.
    const int width = static_cast<int>(label.size()) * kChartTextHeight / 2;
    const int left = columns.Centre(static_cast<int>(i)) - width / 2;
    if (label.empty() || (last != nullptr && *last == label) || left < free) continue;
    AddText(picture, Rect{left, plot.bottom + 2, left + width + kChartTextHeight, area.bottom},
            label, ChartPicture::Text::Corner::TopLeft);
    last = &label;
    free = left + width + kMinLabelGap / 2;
  }
}

void AddCaption(ChartPicture& picture, const Rect& area, const Rect& plot,
                const ChartContents& contents) {
  const int count = static_cast<int>(contents.points.size());
  if (!contents.hovered || *contents.hovered < 0 || *contents.hovered >= count) return;
  const ChartPoint& point = contents.points[static_cast<std::size_t>(*contents.hovered)];
  AddText(picture, Rect{plot.left, area.top, area.right - kMargin, plot.top}, point.caption,
          ChartPicture::Text::Corner::BottomRight);
}

}  // namespace

ChartPicture ChartPictureOf(const Rect& area, const ChartContents& contents) {
  ChartPicture picture;
  picture.area = area;
  picture.background = kChartBackground;
  const Rect plot = PlotOf(area, contents.labels);
  const int count = static_cast<int>(contents.points.size());
  const Columns columns = ColumnsOf(plot, count);
  for (int i = 0; i < count; ++i)
    picture.bars.push_back(BarOf(plot, columns, i, contents.points[static_cast<std::size_t>(i)]));
  AddCurve(picture, plot, contents.points);
  if (contents.highlighted && *contents.highlighted >= 0 && *contents.highlighted < count)
    AddHighlight(picture, plot, count, *contents.highlighted);
  AddFlags(picture, plot, contents.points);
  if (plot.top != area.top) {
    AddValueAxis(picture, area, plot, contents.labels);
    AddPointLabels(picture, area, plot, contents);
    AddCaption(picture, area, plot, contents);
  }
  return picture;
}

std::optional<int> ChartIndexAt(const Rect& area, const ChartContents& contents, Point point) {
  const int count = static_cast<int>(contents.points.size());
  if (count <= 0 || point.y < area.top || point.y >= area.bottom) return std::nullopt;
  const Columns columns = ColumnsOf(PlotOf(area, contents.labels), count);
  if (point.x < columns.left || point.x >= columns.left + columns.inner) return std::nullopt;
  for (int i = 0; i < count; ++i)
    if (point.x < columns.End(i)) return i;
  return std::nullopt;
}

Point ChartColumnCentre(const Rect& area, const ChartContents& contents, int index) {
  const Rect plot = PlotOf(area, contents.labels);
  return Point{ColumnsOf(plot, static_cast<int>(contents.points.size())).Centre(index),
               MiddleOf(plot)};
}

ChartPicture ChartPictureOf(int width, int height, const std::vector<ChartPoint>& points,
                            std::optional<int> highlighted) {
  return ChartPictureOf(Rect{0, 0, width, height}, ChartContents{points, highlighted, {}, {}});
}

std::optional<int> ChartIndexAt(int width, int height, int count, Point point) {
  ChartContents contents;
  contents.points.resize(static_cast<std::size_t>(std::max(0, count)));
  return ChartIndexAt(Rect{0, 0, width, height}, contents, point);
}

Point ChartColumnCentre(int width, int height, int count, int index) {
  ChartContents contents;
  contents.points.resize(static_cast<std::size_t>(std::max(0, count)));
  return ChartColumnCentre(Rect{0, 0, width, height}, contents, index);
}

}  // namespace platform
