#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/chart_picture.h"
#include "platform/geometry.h"
#include "platform/image.h"

namespace platform {

class Dialog;
class TableWindow;

// A window of its own that draws a chart of values over time, tells what it knows of the
// value under the pointer and reports the value that the user clicks. It works while the
// dialog beside it is modal, and showing it leaves the keyboard with the dialog.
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
  void SetLabels(const ChartLabels& labels);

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
  Image pixels;                    // the chart's area as the screen shows it
  bool hasIcon = false;            // its title bar shows the program's icon
  std::vector<std::string> texts;  // the words it shows, in the order it draws them
  std::vector<Point> columns;      // the middle of each value's column
};
ChartSeen ReadChart(ChartWindow& window);
// A click in the middle of the value's column, as the user makes it.
void ClickChartColumn(ChartWindow& window, int index);
// The pointer moved over the middle of the value's column, as the user moves it.
void PointAtChartColumn(ChartWindow& window, int index);
// Closes the chart through its title bar, as the user does.
void CloseChartWindow(ChartWindow& window);
// The table window's client area as the screen shows it, for pictures of the program.
Image ShownTable(TableWindow& window);

}  // namespace testing

}  // namespace platform
