#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/chart_picture.h"
#include "platform/drawing.h"
#include "platform/geometry.h"
#include "platform/table_window.h"
#include "ui/move_table.h"

namespace loa {

// The parts of the player's view's side panel, from the top: the state of the game, the
// moves, the lines of an analysis of the position shown, and the analysis graph.
struct PanelAreas {
  platform::Rect state;
  platform::Rect moves;
  platform::Rect analysisLines;
  platform::Rect graph;
};

// What the panel shows: the state's lines, the move list (framed while the keys go to
// it), the lines of the position's analysis and, when the game has values, their graph.
struct PanelContent {
  std::vector<std::string> state;
  MoveListTable moves;
  bool movesHaveKeys = false;
  std::vector<std::string> analysisLines;
  std::optional<platform::ChartContents> graph;
};

PanelAreas PanelAreasOf(const platform::Rect& panel);

// The panel, its background and its edge, the state's lines and the moves: as many rows
// as the area holds, the highlighted one among them (else the last), the highlighted
// cell marked; then the analysis's lines and the graph, drawn as the chart window draws it.
void DrawPanel(platform::DrawingContext& context, const platform::Rect& panel,
               const PanelContent& content);

// The cell of the moves under the point, as the panel draws them; none off the cells.
std::optional<platform::TableCell> PanelCellAt(const platform::Rect& panel,
                                               const MoveListTable& moves, platform::Point point);

// Where the panel draws the cell; none for one out of sight.
std::optional<platform::Rect> PanelCellRect(const platform::Rect& panel, const MoveListTable& moves,
                                            platform::TableCell cell);

}  // namespace loa
