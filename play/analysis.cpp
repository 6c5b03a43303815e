#include "play/analysis.h"

#include <algorithm>
#include <string>

#include "engine/playable.h"
#include "record/notation.h"

namespace loa {

namespace {

bool SameCells(const Position& a, const Position& b) {
  return std::equal(std::begin(a.cells), std::end(a.cells), std::begin(b.cells));
}

int ForWhite(Colour colour, int value) {
  return colour == Colour::White ? value : -value;
}

// The value a game file noted of the step, as an evaluation.
std::optional<NodeEvaluation> NotedValue(const HistoryStep& step, int node) {
  if (!step.note.whiteValue) return std::nullopt;
  NodeEvaluation evaluation;
  evaluation.node = node;
  evaluation.position = step.position;
  evaluation.whiteValue = *step.note.whiteValue;
  MarkDecided(evaluation);
  return evaluation;
}

// The mover's value, held within the cap: past it the game is decided either way.
int CappedFor(Colour mover, const NodeEvaluation& evaluation) {
  return std::clamp(ForWhite(mover, evaluation.whiteValue), -kMistakeCap, kMistakeCap);
}

// The step of the history, named as a task names a position to look it up by.
AnalysisTask StepTask(const History& history, int node) {
  AnalysisTask task;
  task.node = node;
  task.position = history.Steps()[static_cast<std::size_t>(node)].position;
  return task;
}

// The evaluation that the game file a step was read from noted of it, when it noted a
// value: a value beyond master::kWinBound is a proven win, and the move that led to the
// step a mistake when the value noted of the step before fell as IsMistake says.
std::optional<NodeEvaluation> NotedEvaluation(const History& history, int node) {
  if (node < 0 || node > history.LastPlace()) return std::nullopt;
  const std::span<const HistoryStep> steps = history.Steps();
  const HistoryStep& step = steps[static_cast<std::size_t>(node)];
  std::optional<NodeEvaluation> evaluation = NotedValue(step, node);
  if (!evaluation || !step.move || !step.gameTitle.empty() || node == 0) return evaluation;
  const std::optional<NodeEvaluation> before =
      NotedValue(steps[static_cast<std::size_t>(node) - 1], node - 1);
  if (before) evaluation->mistake = IsMistake(step.move->mover, *before, *evaluation);
  return evaluation;
}

// The step where the game of the node begins.
int GameStartOf(std::span<const HistoryStep> steps, int node) {
  while (node > 0 && steps[static_cast<std::size_t>(node)].gameTitle.empty()) --node;
  return node;
}

// A game of its start position alone has nothing to analyse but that position, and is
// where the cursor stands after a load (the history's first node): the game recorded
// after it, the one a player steps into, is taken instead.
int AnalysedGameStart(const History& history) {
  const std::span<const HistoryStep> steps = history.Steps();
  const int first = GameStartOf(steps, history.CursorPlace());
  const std::size_t next = static_cast<std::size_t>(first) + 1;
  const bool alone = !steps[static_cast<std::size_t>(first)].move &&
                     (next == steps.size() || !steps[next].gameTitle.empty());
  return alone && next < steps.size() ? static_cast<int>(next) : first;
}

}  // namespace

void MarkDecided(NodeEvaluation& evaluation) {
  const int value = evaluation.whiteValue;
  if (value <= master::kWinBound && value >= -master::kWinBound) return;
  evaluation.provenWinner = value > 0 ? Colour::White : Colour::Black;
  evaluation.pliesToEnd = master::PliesToEnd(value);
}

std::vector<AnalysisTask> AnalysisTasksOf(const History& history) {
  const std::span<const HistoryStep> steps = history.Steps();
  const int first = AnalysedGameStart(history);
  std::vector<AnalysisTask> tasks;
  const HistoryStep& start = steps[static_cast<std::size_t>(first)];
  Colour toMove = Colour::White;
  if (start.move) {
    // Only the standard new game records its first move as the step that names it.
    AnalysisTask before{-1, {}, start.move->mover, std::nullopt};
    SetupPosition(before.position, NormalLayout);
    tasks.push_back(before);
    toMove = Opponent(start.move->mover);
  }
  if (start.sideGiven) toMove = start.sideToMove;
  tasks.push_back(AnalysisTask{first, start.position, toMove, start.move});
  for (std::size_t node = static_cast<std::size_t>(first) + 1; node < steps.size(); ++node) {
    const HistoryStep& step = steps[node];
    if (!step.gameTitle.empty()) break;
    toMove = step.sideGiven ? step.sideToMove
             : step.move    ? Opponent(step.move->mover)
                            : Opponent(toMove);
    tasks.push_back(AnalysisTask{static_cast<int>(node), step.position, toMove, step.move});
  }
  // A move made from a position names its side to move, as in a file whose game black
  // begins.
  for (std::size_t i = 0; i + 1 < tasks.size(); ++i) {
    if (tasks[i + 1].move) tasks[i].toMove = tasks[i + 1].move->mover;
  }
  return tasks;
}

bool IsMistake(Colour mover, const NodeEvaluation& before, const NodeEvaluation& after) {
  return CappedFor(mover, before) - CappedFor(mover, after) > kMistakeDrop;
}

Analysis::Analysis(const SearchLimits& budget, std::size_t tableBytes)
    : budget_(budget), player_(tableBytes) {}

Analysis::~Analysis() {
  Cancel();
}

SearchLimits Analysis::DefaultBudget() {
  SearchLimits limits;
  limits.master = true;
  limits.moveTime = std::chrono::milliseconds(200);
  limits.threads = 1;
  return limits;
}

void Analysis::Start(std::vector<AnalysisTask> tasks, Progress progress, Done done) {
  Cancel();
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    results_.clear();
  }
  cancel_ = false;
  running_ = true;
  player_.NewGame();
  worker_ = std::thread([this, tasks = std::move(tasks), progress = std::move(progress),
                         done = std::move(done)] { Run(tasks, progress, done); });
}

void Analysis::Cancel() {
  cancel_ = true;
  Wait();
}

void Analysis::Wait() {
  if (worker_.joinable()) worker_.join();
}

void Analysis::Run(std::vector<AnalysisTask> tasks, Progress progress, Done done) {
  const int total = static_cast<int>(tasks.size());
  std::optional<NodeEvaluation> last;
  for (int i = 0; i < total && !cancel_; ++i) {
    const AnalysisTask& task = tasks[static_cast<std::size_t>(i)];
    NodeEvaluation evaluation = Evaluate(task);
    if (cancel_) break;  // a search cut short means nothing
    if (last && task.move) evaluation.mistake = IsMistake(task.move->mover, *last, evaluation);
    last = evaluation;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      results_.push_back(evaluation);
    }
    if (progress) progress(evaluation, i + 1, total);
  }
  const bool cancelled = cancel_;
  running_ = false;
  if (done) done(cancelled);
}

NodeEvaluation Analysis::Evaluate(const AnalysisTask& task) {
  NodeEvaluation evaluation;
  evaluation.node = task.node;
  evaluation.position = task.position;
  evaluation.toMove = task.toMove;
  const std::optional<Colour> winner = Winner(task.position, task.toMove);
  if (winner) {
    evaluation.provenWinner = winner;
    evaluation.whiteValue = ForWhite(*winner, master::kWinValue);
    return evaluation;
  }
  const MasterChoice choice = player_.ChooseMove(task.position, task.toMove,
                                                 MasterSearchLimits(budget_), nullptr, &cancel_);
  evaluation.whiteValue = ForWhite(task.toMove, choice.score);
  evaluation.best = choice.move;
  MarkDecided(evaluation);
  return evaluation;
}

std::vector<NodeEvaluation> Analysis::Results() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return results_;
}

std::optional<NodeEvaluation> Analysis::ResultFor(const History& history, int node) const {
  if (node < 0 || node > history.LastPlace()) return std::nullopt;
  return ResultFor(StepTask(history, node));
}

std::optional<NodeEvaluation> Analysis::ResultFor(const AnalysisTask& task) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  for (const NodeEvaluation& evaluation : results_) {
    if (evaluation.node == task.node && SameCells(evaluation.position, task.position))
      return evaluation;
  }
  return std::nullopt;
}

std::optional<NodeEvaluation> ShownEvaluation(const History& history, const AnalysisTask& task,
                                              const Analysis* analysis) {
  std::optional<NodeEvaluation> evaluation;
  if (analysis != nullptr) evaluation = analysis->ResultFor(task);
  if (!evaluation) evaluation = NotedEvaluation(history, task.node);
  return evaluation;
}

std::optional<NodeEvaluation> ShownEvaluation(const History& history, int node,
                                              const Analysis* analysis) {
  if (node < 0 || node > history.LastPlace()) return std::nullopt;
  return ShownEvaluation(history, StepTask(history, node), analysis);
}

std::vector<NodeEvaluation> ShownEvaluations(const History& history, const Analysis* analysis) {
  std::vector<NodeEvaluation> shown;
  for (const AnalysisTask& task : AnalysisTasksOf(history)) {
    if (std::optional<NodeEvaluation> evaluation = ShownEvaluation(history, task, analysis))
      shown.push_back(*evaluation);
  }
  return shown;
}

std::vector<PositionNote> NotesOf(const Analysis& analysis, const History& history) {
  std::vector<PositionNote> notes(history.Steps().size());
  for (const NodeEvaluation& evaluation : analysis.Results()) {
    if (!analysis.ResultFor(history, evaluation.node)) continue;
    PositionNote& note = notes[static_cast<std::size_t>(evaluation.node)];
    note.whiteValue = evaluation.whiteValue;
    if (evaluation.best) note.comment = "best: " + notation::MoveText(*evaluation.best);
  }
  return notes;
}

}  // namespace loa
