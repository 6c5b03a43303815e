#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/chart_window.h"
#include "play/analysis.h"
#include "play/move_list.h"

namespace loa {

// What the window keeps of the game's analysis: the analysis itself, the graph of the
// game's values in a window of its own, and how far the work has got. A token that each start
// renews tells the results that reach the window's thread from an earlier start, or
// after the window has gone, from the current ones.
struct GameAnalysis {
  GameAnalysis() : chart("Analysis") {}

  SearchLimits budget = Analysis::DefaultBudget();
  Analysis analysis;
  platform::ChartWindow chart;
  std::shared_ptr<int> token = std::make_shared<int>(0);
  std::vector<int> columns;  // the history's step of each column of the graph shown
  int done = 0;
  int total = 0;
  bool running = false;
  bool cancelled = false;
};

// The evaluation as the move list shows it beside a move: "+0.3" for white's value in
// whole logits (hundredths of a logit rounded to tenths; "0.0" when it rounds to
// nothing), "+#3" and "-#3" for a win by
// force of white or black in that many plies, "1-0" and "0-1" for a game won; a "?" after
// a mistake.
std::string EvaluationText(const NodeEvaluation& evaluation);

// The graph's point of an evaluation: white's value as a share of kMistakeCap, a proven
// win at its colour's edge; beneath its column the number of the move that led to it,
// under the pointer that move as the move list of the sections writes it, and the
// value; a mistake flagged.
platform::ChartPoint ChartPointOf(const std::vector<MoveListSection>& sections,
                                  const NodeEvaluation& evaluation);

// The graph of a game's values, for its window and the player's view's panel alike:
// white's value up the side, the move numbers along the bottom.
platform::ChartLabels AnalysisChartLabels();

// The graph's points of the game that the history's cursor lies in, a column per position
// with a value (ShownEvaluations), the one of the cursor's step, and each column's step.
struct AnalysisChart {
  std::vector<platform::ChartPoint> points;
  std::optional<int> shown;
  std::vector<int> columns;
};
AnalysisChart AnalysisChartOf(const History& history, const Analysis* analysis);

// The title of the graph's window: how far the analysis has got.
std::string AnalysisTitle(const GameAnalysis& state);

}  // namespace loa
