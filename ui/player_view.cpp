#include "platform/background_work.h"
#include "ui/analysis_view.h"
#include "ui/commands.h"
#include "ui/game_window.h"
#include "ui/position_lines.h"

namespace loa {

void GameWindow::TogglePlayerView() {
  if (playerView_) {
    LeavePlayerView();
  } else {
    EnterPlayerView();
  }
}

// The specified view's client area is kept, so that leaving gives the window back as it
// was; the thinking row gives way to the panel, which shows the think, and its strip to
// the board and the panel.
void GameWindow::EnterPlayerView() {
  if (playerView_) return;
  specifiedClient_ = ClientRect();
  playerView_ = true;
  board_.PutCoordinatesInMargin(true);
  ShowProgressRow(false);
  SetMinimumClientSize(kPlayerViewMinWidth, kPlayerViewMinHeight);
  SetClientSize(kPlayerViewWidth, kPlayerViewHeight);
  SetMenuItemChecked(commands::kPlayerView, true);
  RepaintBoard();
  ShowCursor();
  RefreshPanel();
}

void GameWindow::LeavePlayerView() {
  if (!playerView_) return;
  StopPositionAnalysis();
  playerView_ = false;
  ShowCursor();
  board_.PutCoordinatesInMargin(false);
  images_.Fit(kTileSize);
  ShowProgressRow(true);
  SetMinimumClientSize(0, 0);
  SetClientSize(specifiedClient_.Width(), specifiedClient_.Height());
  SetMenuItemChecked(commands::kPlayerView, false);
  RepaintBoard();
}

PlayerLayout GameWindow::CurrentLayout() const {
  return PlayerLayoutOf(ClientRect(), panelWidth_);
}

platform::Rect GameWindow::PanelRect() const {
  return playerView_ ? CurrentLayout().panel : platform::Rect{};
}

// The board's pictures are made again for the size of its squares, then the board and
// the panel are drawn.
void GameWindow::PaintPlayerView() {
  const PlayerLayout layout = CurrentLayout();
  PlaceSquares(geometry_, layout.origin, layout.squareSize);
  images_.Fit(layout.squareSize);
  DrawBoard(ShownPosition());
  RefreshPanel();
}

void GameWindow::RefreshPanel() {
  if (!playerView_ || IsMinimised()) return;
  panel_.state = StateLinesOf(game_, thinking_);
  const Analysis* analysis = analysis_ ? &analysis_->analysis : nullptr;
  panel_.moves = TableOf(game_.Record(), analysis);
  panel_.analysisLines =
      positionAnalysis_ ? PositionLinesText(*positionAnalysis_) : std::vector<std::string>{};
  AnalysisChart chart = AnalysisChartOf(game_.Record(), analysis);
  panelGraphColumns_ = std::move(chart.columns);
  if (panelGraphHover_ >= static_cast<int>(chart.points.size())) panelGraphHover_.reset();
  if (chart.points.empty()) {
    panel_.graph.reset();
  } else {
    panel_.graph = platform::ChartContents{std::move(chart.points), chart.shown, panelGraphHover_,
                                           AnalysisChartLabels()};
  }
  panel_.movesHaveKeys = movesHaveKeys_;
  platform::DrawingContext context(*this);
  DrawPanel(context, CurrentLayout().panel, panel_);
}

// A press on the panel's edge begins a drag of it; one on the moves gives them the keys,
// and one on a move goes there, as the Moves window's choice does.
void GameWindow::OnPanelPress(platform::Point point) {
  const PlayerLayout layout = CurrentLayout();
  if (OnPanelEdge(layout, point)) {
    draggingPanelEdge_ = true;
    return;
  }
  if (ChoosePanelGraphPoint(point)) return;
  if (PanelAreasOf(layout.panel).moves.Contains(point)) GiveKeysToMoves(true);
  const std::optional<platform::TableCell> cell = PanelCellAt(layout.panel, panel_.moves, point);
  if (!cell) return;
  RunOrHold([this, cell = *cell] { GoToMove(cell); }, StepStopsTheSearch());
}

// A move without the button ends a drag whose release went elsewhere.
void GameWindow::OnPointerMove(platform::Point point, bool leftHeld) {
  if (!draggingPanelEdge_) {
    HoverPanelGraph(point);
    return;
  }
  if (!leftHeld) {
    draggingPanelEdge_ = false;
    return;
  }
  const int wanted = HeldPanelWidth(ClientRect(), ClientRect().Width() - point.x);
  if (wanted == panelWidth_) return;
  panelWidth_ = wanted;
  RepaintBoard();
}

// The graph tells of the point under the pointer, drawn again only when that changes.
void GameWindow::HoverPanelGraph(platform::Point point) {
  if (!playerView_ || !panel_.graph) return;
  const platform::Rect area = PanelAreasOf(CurrentLayout().panel).graph;
  const std::optional<int> hovered = platform::ChartIndexAt(area, *panel_.graph, point);
  if (hovered == panelGraphHover_) return;
  panelGraphHover_ = hovered;
  RefreshPanel();
}

// A click on a column of the panel's graph goes to its step, as one in the Analysis
// window does; true when the point lies on the graph.
bool GameWindow::ChoosePanelGraphPoint(platform::Point point) {
  if (!panel_.graph) return false;
  const platform::Rect area = PanelAreasOf(CurrentLayout().panel).graph;
  if (!area.Contains(point)) return false;
  const std::optional<int> index = platform::ChartIndexAt(area, *panel_.graph, point);
  if (!index || *index >= static_cast<int>(panelGraphColumns_.size())) return true;
  const int node = panelGraphColumns_[static_cast<std::size_t>(*index)];
  RunOrHold([this, node] { GoToAnalysedNode(node); }, StepStopsTheSearch());
  return true;
}

void GameWindow::OnLeftRelease(platform::Point point) {
  if (draggingPanelEdge_) OnPointerMove(point, true);
  draggingPanelEdge_ = false;
}

// The think's depths reach the window's thread as they come; a report after the think
// has ended has nothing left to show.
void GameWindow::DepthCompleted(const DepthReport& report) {
  platform::RunOnWindowThread([this, report] {
    if (!thinking_) return;
    thinking_->last = report;
    RefreshPanel();
  });
}

}  // namespace loa
