#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/image.h"

namespace platform {

class Dialog;
class TableWindow;

// One value of a chart: a share of the half height, from -1 (the bottom edge) to 1 (the
// top edge), or a side decided for good, drawn across its whole half in its own colour.
enum class ChartMark { Value, TopDecided, BottomDecided };

struct ChartPoint {
  double value = 0;  // -1 to 1; read only for ChartMark::Value
  ChartMark mark = ChartMark::Value;
};

// What a chart of the values draws in an area of the given size: a bar per value from the
// middle line, a line through the values, and a mark on the highlighted one. The
// backends draw it as it is, so that every desktop shows the same picture.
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
  Colour background = 0;
  std::vector<Bar> bars;
  std::vector<Line> lines;
};

inline constexpr Colour kChartBackground = Rgb(160, 160, 160);
inline constexpr Colour kChartTopBar = Rgb(250, 250, 250);
inline constexpr Colour kChartBottomBar = Rgb(20, 20, 20);
inline constexpr Colour kChartTopDecided = Rgb(240, 200, 40);
inline constexpr Colour kChartBottomDecided = Rgb(170, 30, 30);
inline constexpr Colour kChartLine = Rgb(30, 80, 200);
inline constexpr Colour kChartHighlight = Rgb(230, 40, 40);
inline constexpr Colour kChartMiddle = Rgb(90, 90, 90);

ChartPicture ChartPictureOf(int width, int height, const std::vector<ChartPoint>& points,
                            std::optional<int> highlighted);
// The value under a point of an area of the given size with count values; none off them.
std::optional<int> ChartIndexAt(int width, int height, int count, Point point);
// The middle of the value's column, for a click on it.
Point ChartColumnCentre(int width, int height, int count, int index);

// A window of its own that draws a chart of values over time and reports the value that
// the user clicks. It works while the dialog beside it is modal, and showing it leaves the
// keyboard with the dialog.
class ChartWindow {
 public:
  struct Impl;

  explicit ChartWindow(const std::string& title);
  ~ChartWindow();
  ChartWindow(const ChartWindow&) = delete;
  ChartWindow& operator=(const ChartWindow&) = delete;

  // Shows the window beneath the dialog, moved as far as it takes to lie wholly on the
  // dialog's screen; or hides it.
  void ShowBeside(const Dialog& dialog);
  void Hide();
  bool IsShown() const;

  void SetTitle(const std::string& title);
  void SetPoints(const std::vector<ChartPoint>& points, std::optional<int> highlighted);

  std::function<void(int index)> onChoose;
  // The user closed the window.
  std::function<void()> onClosed;

  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// Driving the chart from tests, through the window system.
namespace testing {

struct ChartSeen {
  bool shown = false;
  std::string title;
  Image pixels;          // the chart's area as the screen shows it
  bool hasIcon = false;  // its title bar shows the program's icon
};
ChartSeen ReadChart(ChartWindow& window);
// A click in the middle of the value's column, as the user makes it.
void ClickChartColumn(ChartWindow& window, int index);
// Closes the chart through its title bar, as the user does.
void CloseChartWindow(ChartWindow& window);
// The table window's client area as the screen shows it, for pictures of the program.
Image ShownTable(TableWindow& window);

}  // namespace testing

}  // namespace platform
