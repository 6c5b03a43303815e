#include <algorithm>
#include <iterator>

#include "engine/playable.h"
#include "platform/background_work.h"
#include "ui/commands.h"
#include "ui/game_window.h"
#include "ui/position_lines.h"

namespace loa {

namespace {

bool SameCells(const Position& a, const Position& b) {
  return std::equal(std::begin(a.cells), std::end(a.cells), std::begin(b.cells));
}

}  // namespace

ShownPositionAnalysis& GameWindow::PositionAnalysisState() {
  if (!positionAnalysis_) positionAnalysis_ = std::make_unique<ShownPositionAnalysis>();
  return *positionAnalysis_;
}

// The item belongs to the player's view, whose panel shows the lines: in the specified
// view it does nothing.
void GameWindow::ToggleAnalysePosition() {
  if (!playerView_) return;
  ShownPositionAnalysis& state = PositionAnalysisState();
  if (state.on) {
    StopPositionAnalysis();
    return;
  }
  state.on = true;
  SetMenuItemChecked(commands::kAnalysePosition, true);
  AnalyseShownPosition();
}

// Each depth's lines reach the panel on the window's thread; those of an earlier start
// find their token gone and show nothing.
void GameWindow::AnalyseShownPosition() {
  ShownPositionAnalysis& state = *positionAnalysis_;
  state.token = std::make_shared<int>(0);
  state.position = game_.CurrentPosition();
  state.toMove = game_.SideToMove();
  state.lines.reset();
  state.over = Winner(state.position, state.toMove).has_value();
  if (state.over) {
    state.worker.Stop();
  } else {
    const std::weak_ptr<int> token = state.token;
    state.worker.Start(state.position, state.toMove, state.limits,
                       [this, token](const PositionLines& lines) {
                         platform::RunOnWindowThread([this, token, lines] {
                           if (token.expired()) return;
                           positionAnalysis_->lines = lines;
                           RefreshPanel();
                         });
                       });
  }
  RefreshPanel();
}

// Waits only for the search to notice the stop; its lines go with it.
void GameWindow::StopPositionAnalysis() {
  if (!positionAnalysis_ || !positionAnalysis_->on) return;
  ShownPositionAnalysis& state = *positionAnalysis_;
  state.worker.Stop();
  state.token.reset();
  state.lines.reset();
  state.on = false;
  SetMenuItemChecked(commands::kAnalysePosition, false);
  RefreshPanel();
}

// After each command, choice or click: a step to another position of the game starts the
// analysis again there.
void GameWindow::FollowShownPosition() {
  if (!positionAnalysis_ || !positionAnalysis_->on || editor_) return;
  const ShownPositionAnalysis& state = *positionAnalysis_;
  if (state.toMove == game_.SideToMove() && SameCells(state.position, game_.CurrentPosition()))
    return;
  AnalyseShownPosition();
}

}  // namespace loa
