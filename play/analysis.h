#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "ai/master/search.h"
#include "ai/player/master_player.h"
#include "engine/colour.h"
#include "engine/move.h"
#include "engine/position.h"
#include "play/search_limits.h"
#include "record/game_record.h"
#include "record/history.h"

namespace loa {

// Values are the Master search's, in hundredths of a logit of white's chance to win. A
// move is a mistake when it lowers its mover's value by more than kMistakeDrop, each
// value first held within ±kMistakeCap: beyond that the game is as good as decided, so
// going from a crushing position to a merely winning one is no mistake, while a proven
// win thrown away, or an even game turned into a lost one, is.
inline constexpr int kMistakeDrop = 200;
inline constexpr int kMistakeCap = 600;

// One position of the game as the analysis found it.
struct NodeEvaluation {
  // The history step; -1 for the position a game's first move was played from, when
  // that position is no step of its own (the standard new game records its first move
  // with the game's title).
  int node = 0;
  Position position{};
  Colour toMove = Colour::White;
  int whiteValue = 0;  // for white; a proven win is worth ±(kWinValue - plies)
  // The colour that wins by force, and in how many plies (0: it has already won).
  std::optional<Colour> provenWinner;
  int pliesToEnd = 0;
  std::optional<Move> best;  // the side to move's best move; none when the game is over
  // The move that led here lowered its mover's value by more than kMistakeDrop.
  bool mistake = false;
};

// A value beyond master::kWinBound is a win by force, in as many plies as it tells: the
// evaluation names its winner and plies.
void MarkDecided(NodeEvaluation& evaluation);

// A position of the game to evaluate, with the move that led to it.
struct AnalysisTask {
  int node = 0;
  Position position{};
  Colour toMove = Colour::White;
  std::optional<Move> move;
};

// The positions of the game that the history's cursor lies in, from its start to its
// last recorded step, each with its side to move: the colour of the move made from it,
// else the side that a file or a set-up gave it, else the turn passed on from the step
// before, white beginning every game. When that
// game is its start position alone, as the history's first node is after a load, the
// game recorded after it is taken instead.
std::vector<AnalysisTask> AnalysisTasksOf(const History& history);

// Whether the mover's value fell by more than kMistakeDrop between the two evaluations,
// before the move and after it.
bool IsMistake(Colour mover, const NodeEvaluation& before, const NodeEvaluation& after);

// The evaluations as notes of the history's steps, which a game file keeps: white's
// value and "best: " and the best move in notation; an empty note for a step without one.
class Analysis;
std::vector<PositionNote> NotesOf(const Analysis& analysis, const History& history);

// The evaluation that the move list and the graph show of a position of the game: the
// analysis's, when it holds one of that very position, else the one the game file noted.
// The task names the position (node -1 before a standard game's first move, as
// AnalysisTasksOf has it); the analysis may be null.
std::optional<NodeEvaluation> ShownEvaluation(const History& history, const AnalysisTask& task,
                                              const Analysis* analysis);
// The same for a step of the history.
std::optional<NodeEvaluation> ShownEvaluation(const History& history, int node,
                                              const Analysis* analysis);

// What the graph plots: the shown evaluation of each position of the game that
// AnalysisTasksOf takes, in the game's order, leaving out the positions without one.
std::vector<NodeEvaluation> ShownEvaluations(const History& history, const Analysis* analysis);

// The analysis of a game: the Master search evaluates each of its positions in turn on a
// worker thread of its own, with the same budget for each, while the thread that started
// it goes on. A new start or Cancel stops the work at once.
class Analysis {
 public:
  // Called on the worker thread after each position, with how many are done of how many.
  using Progress = std::function<void(const NodeEvaluation&, int done, int total)>;
  // Called on the worker thread when the work ends, cancelled or not.
  using Done = std::function<void(bool cancelled)>;

  // The Master evaluates every position: of the limits, the level is not read.
  explicit Analysis(const SearchLimits& budget = DefaultBudget(),
                    std::size_t tableBytes = std::size_t{16} << 20);
  ~Analysis();
  Analysis(const Analysis&) = delete;
  Analysis& operator=(const Analysis&) = delete;

  // About 200 ms a position on one thread.
  static SearchLimits DefaultBudget();

  // The budget of each position from the next start on.
  void SetBudget(const SearchLimits& budget) { budget_ = budget; }

  // Forgets the last results and evaluates the tasks.
  void Start(std::vector<AnalysisTask> tasks, Progress progress = nullptr, Done done = nullptr);
  // Stops the search where it is and waits for the worker; the results so far stay.
  void Cancel();
  // Waits until the work is done.
  void Wait();
  bool Running() const { return running_; }

  std::vector<NodeEvaluation> Results() const;
  // The evaluation of the history's step, when the analysis holds one for that very
  // position; none for a step recorded again since.
  std::optional<NodeEvaluation> ResultFor(const History& history, int node) const;
  // The evaluation of the task's position, when the analysis holds one of it at that node.
  std::optional<NodeEvaluation> ResultFor(const AnalysisTask& task) const;

 private:
  void Run(std::vector<AnalysisTask> tasks, Progress progress, Done done);
  NodeEvaluation Evaluate(const AnalysisTask& task);

  SearchLimits budget_;
  MasterPlayer player_;
  std::atomic<bool> cancel_ = false;
  std::atomic<bool> running_ = false;
  mutable std::mutex mutex_;
  std::vector<NodeEvaluation> results_;
  std::thread worker_;
};

}  // namespace loa
