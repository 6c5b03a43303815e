#include "ui/analysis_view.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/background_work.h"
#include "play/move_list.h"
#include "record/notation.h"
#include "ui/commands.h"
#include "ui/game_window.h"

namespace loa {

namespace {

// Hundredths of a logit in tenths, rounded half away from zero, with the sign of the
// side ahead; a value that rounds to nothing favours no side and has no sign.
std::string TenthsText(int hundredths) {
  const int tenths = (std::abs(hundredths) + 5) / 10;
  std::string text = tenths == 0 ? "" : hundredths > 0 ? "+" : "-";
  text += std::to_string(tenths / 10);
  text += '.';
  text += static_cast<char>('0' + tenths % 10);
  return text;
}

// White's value as a share of kMistakeCap, a proven win at its colour's edge.
platform::ChartPoint ValuePoint(const NodeEvaluation& evaluation) {
  if (evaluation.provenWinner) {
    return {0, *evaluation.provenWinner == Colour::White ? platform::ChartMark::TopDecided
                                                         : platform::ChartMark::BottomDecided};
  }
  return {std::clamp(evaluation.whiteValue / static_cast<double>(kMistakeCap), -1.0, 1.0),
          platform::ChartMark::Value};
}

// The move that led to the step as the move list numbers and writes it: "4. f1xh3" for
// white's, "4... a4xc6" for black's; none for a step that no move of the list led to.
struct ListedMove {
  int number = 0;
  std::string text;
};

std::optional<ListedMove> ListedMoveOf(const std::vector<MoveListSection>& sections, int node) {
  for (const MoveListSection& section : sections) {
    for (const MoveListRow& row : section.rows) {
      for (std::size_t side = 0; side < row.moves.size(); ++side) {
        const std::optional<MoveListEntry>& entry = row.moves[side];
        if (!entry || entry->node != node) continue;
        const std::string number = std::to_string(row.number) + (side == 0 ? ". " : "... ");
        return ListedMove{row.number, number + entry->notation.value_or("--")};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

// White's values up the side, at the cap, half of it and nothing, as the move list words
// them.
platform::ChartLabels AnalysisChartLabels() {
  platform::ChartLabels labels;
  for (const int hundredths : {kMistakeCap, kMistakeCap / 2, 0, -kMistakeCap / 2, -kMistakeCap})
    labels.ticks.push_back({hundredths / static_cast<double>(kMistakeCap), TenthsText(hundredths)});
  labels.valueTitle = "White's value";
  labels.pointTitle = "Move";
  return labels;
}

AnalysisChart AnalysisChartOf(const History& history, const Analysis* analysis) {
  AnalysisChart chart;
  const int cursor = history.CursorPlace();
  const std::vector<MoveListSection> sections = MoveListOf(history);
  for (const NodeEvaluation& evaluation : ShownEvaluations(history, analysis)) {
    if (evaluation.node == cursor) chart.shown = static_cast<int>(chart.points.size());
    chart.points.push_back(ChartPointOf(sections, evaluation));
    chart.columns.push_back(evaluation.node);
  }
  return chart;
}

std::string EvaluationText(const NodeEvaluation& evaluation) {
  std::string text;
  if (evaluation.provenWinner && evaluation.pliesToEnd == 0) {
    text = *evaluation.provenWinner == Colour::White ? "1-0" : "0-1";
  } else if (evaluation.provenWinner) {
    text = (*evaluation.provenWinner == Colour::White ? "+#" : "-#") +
           std::to_string(evaluation.pliesToEnd);
  } else {
    text = TenthsText(evaluation.whiteValue);
  }
  if (evaluation.mistake) text += " ?";
  return text;
}

platform::ChartPoint ChartPointOf(const std::vector<MoveListSection>& sections,
                                  const NodeEvaluation& evaluation) {
  platform::ChartPoint point = ValuePoint(evaluation);
  point.flagged = evaluation.mistake;
  const std::optional<ListedMove> move = ListedMoveOf(sections, evaluation.node);
  if (move) point.label = std::to_string(move->number);
  point.caption = (move ? move->text : std::string("Start")) + ": " + EvaluationText(evaluation);
  return point;
}

std::string AnalysisTitle(const GameAnalysis& state) {
  const std::string progress = std::to_string(state.done) + " of " + std::to_string(state.total);
  if (state.running) return "Analysis: " + progress + " positions";
  if (state.cancelled) return "Analysis stopped at " + progress + " positions";
  return "Analysis";
}

// The first choice starts the analysis of the game shown, a second one while it runs
// stops it. The work goes on while the game is played; each position it has done
// reaches the graph and the move list on the window's thread.
void GameWindow::ToggleAnalysis() {
  GameAnalysis& state = AnalysisState();
  if (state.running) {
    state.analysis.Cancel();
    return;  // the end of the work arrives through its queued call
  }
  state.token = std::make_shared<int>(0);
  const std::weak_ptr<int> token = state.token;
  std::vector<AnalysisTask> tasks = AnalysisTasksOf(game_.Record());
  state.done = 0;
  state.total = static_cast<int>(tasks.size());
  state.running = true;
  state.cancelled = false;
  SetMenuItemChecked(commands::kAnalyseGame, true);
  ShowAnalysisGraph();
  state.analysis.SetBudget(state.budget);
  state.analysis.Start(
      std::move(tasks),
      [this, token](const NodeEvaluation&, int done, int) {
        platform::RunOnWindowThread([this, token, done] {
          if (token.expired()) return;
          analysis_->done = done;
          ShowAnalysis();
          ShowMoveList();
        });
      },
      [this, token](bool cancelled) {
        platform::RunOnWindowThread([this, token, cancelled] {
          if (token.expired()) return;
          analysis_->running = false;
          analysis_->cancelled = cancelled;
          SetMenuItemChecked(commands::kAnalyseGame, false);
          ShowAnalysis();
          ShowMoveList();
        });
      });
}

void GameWindow::ToggleAnalysisGraph() {
  GameAnalysis& state = AnalysisState();
  if (!state.chart.IsShown()) {
    ShowAnalysisGraph();
    return;
  }
  state.chart.Hide();
  SetMenuItemChecked(commands::kAnalysisGraph, false);
}

// The graph window, up to date, and its menu item checked.
void GameWindow::ShowAnalysisGraph() {
  GameAnalysis& state = AnalysisState();
  if (!state.chart.IsShown()) state.chart.ShowBeside(*this);
  SetMenuItemChecked(commands::kAnalysisGraph, true);
  ShowAnalysis();
}

GameAnalysis& GameWindow::AnalysisState() {
  if (!analysis_) {
    analysis_ = std::make_unique<GameAnalysis>();
    analysis_->chart.onChoose = [this](int index) {
      RunOrHold([this, index] { GoToAnalysedMove(index); }, StepStopsTheSearch());
    };
    analysis_->chart.onClosed = [this] { SetMenuItemChecked(commands::kAnalysisGraph, false); };
    analysis_->chart.SetLabels(AnalysisChartLabels());
  }
  return *analysis_;
}

// The graph of the game shown has a column per position with a value, the move list's
// value, the one shown marked, each mistake flagged.
void GameWindow::ShowAnalysis() {
  if (!analysis_) return;
  GameAnalysis& state = *analysis_;
  AnalysisChart chart = AnalysisChartOf(game_.Record(), &state.analysis);
  state.columns = std::move(chart.columns);
  state.chart.SetPoints(chart.points, chart.shown);
  state.chart.SetTitle(AnalysisTitle(state));
  ShowTitle();
}

void GameWindow::GoToAnalysedMove(int index) {
  if (!analysis_) return;
  const std::vector<int>& columns = analysis_->columns;
  if (index < 0 || index >= static_cast<int>(columns.size())) return;
  GoToAnalysedNode(columns[static_cast<std::size_t>(index)]);
}

// The position before a standard game's first move is no step to go to.
void GameWindow::GoToAnalysedNode(int node) {
  if (node < 0 || !game_.GoToNode(node)) return;
  LeaveEditor();
  selection_.Clear();
  RepaintBoard();
  ShowMoveList();
  ShowAnalysis();
}

std::vector<PositionNote> GameWindow::AnalysisNotes() const {
  if (!analysis_) return {};
  return NotesOf(analysis_->analysis, game_.Record());
}

}  // namespace loa
