#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

// One value of a chart: a share of the half height, from -1 (the bottom edge) to 1 (the
// top edge), or a side decided for good, drawn across its whole half in its own colour.
enum class ChartMark { Value, TopDecided, BottomDecided };

struct ChartPoint {
  double value = 0;  // -1 to 1; read only for ChartMark::Value
  ChartMark mark = ChartMark::Value;
  bool flagged = false;   // marked on the curve, as a mistake is
  std::string label{};    // beneath its column, when there is room for it
  std::string caption{};  // what the chart tells of it while the pointer is over it
};

// A labelled height up the left side.
struct ChartTick {
  double value = 0;  // -1 to 1, as a point's
  std::string text;
};

// The words around the values: the labelled heights under a title, and a title for the
// labels along the bottom. Without ticks the values fill the whole area.
struct ChartLabels {
  std::vector<ChartTick> ticks;
  std::string valueTitle;
  std::string pointTitle;
};

// Everything a chart shows: the values, the one highlighted, the one under the pointer.
struct ChartContents {
  std::vector<ChartPoint> points;
  std::optional<int> highlighted;
  std::optional<int> hovered;
  ChartLabels labels;
};

// What a chart of the values draws in an area: a bar per value from the middle line, a
// line through the values, a mark on the highlighted one and on each flagged one, and
// its texts. The backends and the drawing layer draw it as it is, item after item in
// this order, so that every desktop shows the same picture.
struct ChartPicture {
  struct Bar {
    Rect rect;
    Colour colour;
  };
  struct Line {
    Point from;
    Point to;
    Colour colour;
  };
  // One line of text placed in the corner of its box, as DrawingContext::Text places it.
  struct Text {
    enum class Corner { TopLeft, BottomRight };
    Rect box;
    std::string text;
    Colour colour;
    Corner corner;
  };
  Rect area;
  Colour background = 0;
  std::vector<Bar> bars;
  std::vector<Line> lines;
  std::vector<Bar> marks;  // filled over the lines
  std::vector<Text> texts;
};

inline constexpr Colour kChartBackground = Rgb(160, 160, 160);
inline constexpr Colour kChartTopBar = Rgb(250, 250, 250);
inline constexpr Colour kChartBottomBar = Rgb(20, 20, 20);
inline constexpr Colour kChartTopDecided = Rgb(240, 200, 40);
inline constexpr Colour kChartBottomDecided = Rgb(170, 30, 30);
inline constexpr Colour kChartLine = Rgb(30, 80, 200);
inline constexpr Colour kChartHighlight = Rgb(230, 40, 40);
inline constexpr Colour kChartMiddle = Rgb(90, 90, 90);
inline constexpr Colour kChartFlag = Rgb(255, 140, 0);
inline constexpr Colour kChartFlagEdge = Rgb(0, 0, 0);
inline constexpr Colour kChartText = Rgb(0, 0, 0);
inline constexpr int kChartTextHeight = 11;

ChartPicture ChartPictureOf(const Rect& area, const ChartContents& contents);
// The value under a point of the area; none off them.
std::optional<int> ChartIndexAt(const Rect& area, const ChartContents& contents, Point point);
// The middle of the value's column, for a click on it.
Point ChartColumnCentre(const Rect& area, const ChartContents& contents, int index);

// The same for bare values filling an area of the given size, without labels.
ChartPicture ChartPictureOf(int width, int height, const std::vector<ChartPoint>& points,
                            std::optional<int> highlighted);
std::optional<int> ChartIndexAt(int width, int height, int count, Point point);
Point ChartColumnCentre(int width, int height, int count, int index);

}  // namespace platform
