/*
 * Lays out and paints a panel of four areas stacked from the top, and translates between points on
 * it and cells of its move list. Drawing and both lookups share the same areas, visible rows and
 * column widths, so a point finds the cell painted there. Nothing is kept between calls: a lookup
 * matches the picture only when given the panel and moves last drawn.
 */
#include "ui/side_panel.h"

#include <algorithm>
#include <array>

#include "platform/chart_drawing.h"
#include "ui/filled_rect.h"

namespace loa {

namespace {

constexpr int kPadding = 10;
constexpr int kLineHeight = 20;
constexpr int kTextHeight = 14;
constexpr int kStateLines = 6;  // the most the state shows, while the computer thinks
constexpr int kAnalysisLines = 4;
constexpr int kLabelWidth = 40;  // the move numbers' column
constexpr int kEdgeWidth = 3;
constexpr int kFrameWidth = 2;
constexpr platform::Colour kBackground = platform::Rgb(250, 250, 248);
constexpr platform::Colour kEdge = platform::Rgb(170, 170, 170);
constexpr platform::Colour kText = platform::Rgb(20, 20, 20);
constexpr platform::Colour kHeading = platform::Rgb(60, 60, 140);
constexpr platform::Colour kHighlight = platform::Rgb(200, 220, 255);

void Line(platform::DrawingContext& context, const platform::Rect& box, const std::string& text,
          platform::Colour colour) {
  context.Text(box, text, colour, kTextHeight, platform::DrawingContext::Corner::TopLeft);
}

// As many of the lines as the area holds, one under the other.
void DrawLines(platform::DrawingContext& context, const platform::Rect& area,
               const std::vector<std::string>& lines) {
  // Whole division leaves out a line that would fit only in part: 70 pixels hold three lines.
  const int fits = area.Height() / kLineHeight;
  for (int i = 0; i < std::min(fits, static_cast<int>(lines.size())); ++i) {
    const int top = area.top + i * kLineHeight;
    Line(context, platform::Rect{area.left, top, area.right, top + kLineHeight},
         lines[static_cast<std::size_t>(i)], kText);
  }
}

// The rows the moves' area holds, and the first of them shown: the highlighted row, else
// the last, stays in sight.
struct ShownRows {
  int first = 0;
  int count = 0;
};

// Scrolls just far enough to bring the kept row in at the bottom. With 30 rows, room for 11 and
// row 20 highlighted, first is 20 - 11 + 1 = 10 and rows 10 to 20 show; with no highlight, 19 to
// 29. An empty list gives first 0 and count 0.
ShownRows ShownRowsOf(const platform::Rect& area, const MoveListTable& moves) {
  const int rows = static_cast<int>(moves.rows.size());
  const int fits = std::max(1, area.Height() / kLineHeight);
  const int kept = moves.highlighted ? moves.highlighted->row : rows - 1;
  // The inner max keeps the upper bound from falling below 0 when all rows fit, as std::clamp
  // needs its bounds in order.
  const int first = std::clamp(kept - fits + 1, 0, std::max(0, rows - fits));
  return ShownRows{first, std::min(fits, rows - first)};
}

// The cell of a row's column: the move number's, then white's and black's halves.
platform::Rect CellRect(const platform::Rect& area, int line, int column) {
  const int top = area.top + line * kLineHeight;
  // An area 220 wide gives two halves of 90, starting 40 and 130 from its left.
  const int half = (area.Width() - kLabelWidth) / 2;
  const int left = column < 0 ? area.left : area.left + kLabelWidth + column * half;
  const int width = column < 0 ? kLabelWidth : half;
  return platform::Rect{left, top, left + width, top + kLineHeight};
}

platform::Rect TextBox(const platform::Rect& cell) {
  return platform::Rect{cell.left + 2, cell.top + 2, cell.right - 2, cell.bottom};
}

void DrawMoves(platform::DrawingContext& context, const platform::Rect& area,
               const MoveListTable& moves) {
  const ShownRows shown = ShownRowsOf(area, moves);
  for (int line = 0; line < shown.count; ++line) {
    const int row = shown.first + line;
    const platform::TableRow& entry = moves.rows[static_cast<std::size_t>(row)];
    // A heading's label runs over the full width, not just the numbers' column, and the row has no
    // cells drawn.
    if (entry.heading) {
      const platform::Rect box = CellRect(area, line, -1);
      Line(context, TextBox(platform::Rect{box.left, box.top, area.right, box.bottom}), entry.label,
           kHeading);
      continue;
    }
    Line(context, TextBox(CellRect(area, line, -1)), entry.label, kText);
    for (std::size_t column = 0; column < entry.cells.size(); ++column) {
      const platform::Rect cell = CellRect(area, line, static_cast<int>(column));
      // An empty highlight equals no cell, so nothing is filled. The fill comes before the text,
      // which it would otherwise cover.
      if (moves.highlighted == platform::TableCell{row, static_cast<int>(column)}) {
        FillRect(context, cell, kHighlight);
      }
      Line(context, TextBox(cell), entry.cells[column], kText);
    }
  }
}

// A frame around the moves, just outside them, in the colour of the headings.
void DrawKeysFrame(platform::DrawingContext& context, const platform::Rect& area) {
  const platform::Rect around{area.left - kFrameWidth, area.top - kFrameWidth,
                              area.right + kFrameWidth, area.bottom + kFrameWidth};
  FillRect(context, platform::Rect{around.left, around.top, around.right, area.top}, kHeading);
  FillRect(context, platform::Rect{around.left, area.bottom, around.right, around.bottom},
           kHeading);
  FillRect(context, platform::Rect{around.left, area.top, area.left, area.bottom}, kHeading);
  FillRect(context, platform::Rect{area.right, area.top, around.right, area.bottom}, kHeading);
}

}  // namespace

// The state is measured from the top and the graph from the bottom, and the moves get what is
// left. In a panel from 0 to 600 the state ends at 130, the graph starts at 600 - 10 - 150 = 440
// and the analysis lines at 360, so the moves take 140 to 360, 11 rows.
PanelAreas PanelAreasOf(const platform::Rect& panel) {
  const int left = panel.left + kPadding;
  const int right = panel.right - kPadding;
  const int stateBottom = panel.top + kPadding + kStateLines * kLineHeight;
  // In a low panel the max stops the graph, and below it the analysis lines, from climbing into
  // the state, which keeps its height.
  const int graphTop = std::max(stateBottom, panel.bottom - kPadding - panel.Height() / 4);
  const int linesTop = std::max(stateBottom, graphTop - kAnalysisLines * kLineHeight);
  PanelAreas areas;
  areas.state = platform::Rect{left, panel.top + kPadding, right, stateBottom};
  areas.moves = platform::Rect{left, stateBottom + kPadding, right, linesTop};
  areas.analysisLines = platform::Rect{left, linesTop, right, graphTop};
  areas.graph = platform::Rect{left, graphTop, right, panel.bottom - kPadding};
  return areas;
}

void DrawPanel(platform::DrawingContext& context, const platform::Rect& panel,
               const PanelContent& content) {
  FillRect(context, panel, kBackground);
  FillRect(context, platform::Rect{panel.left, panel.top, panel.left + kEdgeWidth, panel.bottom},
           kEdge);
  const PanelAreas areas = PanelAreasOf(panel);
  DrawLines(context, areas.state, content.state);
  DrawMoves(context, areas.moves, content.moves);
  DrawLines(context, areas.analysisLines, content.analysisLines);
  if (content.graph)
    platform::DrawChart(context, platform::ChartPictureOf(areas.graph, *content.graph));
  // Drawn last because the frame's lower bar lies over the top two pixels of the analysis lines'
  // area.
  if (content.movesHaveKeys) DrawKeysFrame(context, areas.moves);
}

std::optional<platform::TableCell> PanelCellAt(const platform::Rect& panel,
                                               const MoveListTable& moves, platform::Point point) {
  const platform::Rect area = PanelAreasOf(panel).moves;
  if (point.y < area.top || point.x < area.left + kLabelWidth || point.x >= area.right) {
    return std::nullopt;
  }
  const ShownRows shown = ShownRowsOf(area, moves);
  const int line = (point.y - area.top) / kLineHeight;
  if (line >= shown.count) return std::nullopt;
  const int column = (point.x - area.left - kLabelWidth) / ((area.Width() - kLabelWidth) / 2);
  // When the width does not halve evenly, the pixel left over at the right would count as column
  // 2.
  if (column > 1) return std::nullopt;
  return platform::TableCell{shown.first + line, column};
}

std::optional<platform::Rect> PanelCellRect(const platform::Rect& panel, const MoveListTable& moves,
                                            platform::TableCell cell) {
  const platform::Rect area = PanelAreasOf(panel).moves;
  const ShownRows shown = ShownRowsOf(area, moves);
  // A row scrolled off above gives a negative line: with first 10, row 8 is line -2.
  const int line = cell.row - shown.first;
  if (line < 0 || line >= shown.count || cell.column < 0 || cell.column > 1) return std::nullopt;
  return CellRect(area, line, cell.column);
}

}  // namespace loa
