#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ai/master/board.h"
#include "ai/master/evaluation.h"
#include "ai/master/move_history.h"
#include "ai/master/node_functions.h"
#include "ai/master/thread_pool.h"
#include "ai/master/time_manager.h"
#include "ai/master/transposition_table.h"

namespace loa::master {

inline constexpr int kMaxDepth = 64;

// When a search stops. Zero means no limit of that kind; the search stops at whichever
// comes first, and in any case after kMaxDepth.
struct SearchLimits {
  int depth = 0;
  // Nodes of the calling thread: with one thread the same limit always gives the same
  // move.
  std::uint64_t nodes = 0;
  // The move's time, a hard limit (see TimeManager); a node or depth limit alone reads no
  // clock.
  std::chrono::milliseconds time{0};
  // Given, the time manager plans the move's time from it instead.
  std::optional<GameClock> clock;
  int threads = 1;
  // Every move searched to its full depth without the settings' prunings, and table
  // values taken only from entries of exactly the depth wanted: the value at each depth is then
  // that of a plain alpha-beta search with the same evaluation. For tests and measurements.
  bool exact = false;
  // Root moves left out of the search, so that the best of the others is found: a weaker
  // player's choice among the near-best moves takes them one search at a time.
  std::vector<Move> excludedRootMoves;
};

// The search's prunings, each on by default; off only to measure what it brings.
struct SearchSettings {
  bool nullMove = true;         // a pass searched shallower first: a cut when even that holds
  bool reductions = true;       // late quiet moves searched shallower first
  bool leafConnections = true;  // a connecting move at a leaf counts as the win it is
  bool capturesFirst = true;    // captures tried before the killer moves, not after
  // Near the leaves, late quiet moves and quiet moves that the evaluation leaves far
  // below alpha are not searched.
  bool shallowPrunings = true;
};

// What a search found: the move to play, its value for the side to move (wins and
// losses by distance, see kWinValue), the last depth completed, the nodes of all
// threads and the principal variation, which starts with the move.
struct SearchInfo {
  Move move;
  int score = 0;
  int depth = 0;
  std::uint64_t nodes = 0;
  std::vector<Move> pv;
  std::chrono::milliseconds elapsed{0};
};

// Told of each completed depth, on the thread that called Search.
class SearchObserver {
 public:
  virtual ~SearchObserver() = default;
  virtual void DepthCompleted(const SearchInfo& info) = 0;
};

// The Master player's search: iterative deepening, principal-variation search within
// aspiration windows, a transposition table shared by the threads (Lazy SMP), move
// ordering by the table's move, captures, killer moves and history, and late-move
// reductions. A search runs on the calling thread plus threads - 1 helpers, made once
// and asleep between searches.
class MasterSearch {
 public:
  explicit MasterSearch(std::size_t tableBytes = TranspositionTable::kDefaultBytes);
  ~MasterSearch();
  MasterSearch(const MasterSearch&) = delete;
  MasterSearch& operator=(const MasterSearch&) = delete;

  // Makes the helper threads for searches on this many threads now, so that no search
  // pays for them; a search on another count makes its own first.
  void SetThreads(int threads);
  int Threads() const { return static_cast<int>(workers_.size()); }

  // Forgets what earlier searches learnt (a new game).
  void Clear() {
    table_.Clear();
    history_.Clear();
  }
  // A table of about the given size, emptied (see TranspositionTable::Resize).
  void ResizeTable(std::size_t bytes) { table_.Resize(bytes); }
  // The table's size in bytes.
  std::size_t TableBytes() const { return table_.Bytes(); }
  // Off, the table is neither read nor written; for tests.
  void UseTable(bool use) { useTable_ = use; }
  void SetSettings(const SearchSettings& settings) { settings_ = settings; }
  // The evaluation's weights; the tuned ones unless set otherwise (to compare weights).
  void SetWeights(const Weights& weights) { weights_ = weights; }
  // The build of the work at each node; the one for this processor unless set otherwise
  // (to compare the builds).
  void UseBuild(const NodeFunctions& build) { build_ = &build; }

  // Searches the board's side to move, whose game is not over. With no legal move the
  // result has no move and the value of a loss. `cancel`, when given, stops the search
  // like a limit once it becomes true.
  SearchInfo Search(const Board& board, const SearchLimits& limits,
                    SearchObserver* observer = nullptr, const std::atomic<bool>* cancel = nullptr);

  struct Worker;

 private:
  void PrepareWorkers(const Board& board, const SearchLimits& limits, const TimeManager& time,
                      std::atomic<bool>& stop, std::atomic<int>& completed,
                      const std::atomic<bool>* cancel);
  void TakeDeepestHelper(SearchInfo& info) const;
  void DeepenOnTheMainThread(const SearchLimits& limits, const TimeManager& time, int maxDepth,
                             std::atomic<int>& completed, SearchObserver* observer,
                             SearchInfo& info);
  std::uint64_t Nodes() const;

  TranspositionTable table_;
  MoveHistory history_;
  bool useTable_ = true;
  Weights weights_ = TunedWeights();
  const NodeFunctions* build_ = &ForThisProcessor();
  SearchSettings settings_;
  std::vector<std::unique_ptr<Worker>> workers_;  // the main thread's first
  ThreadPool helpers_;                            // one thread for each worker after it
};

// The best `count` root moves at most, each searched within the limits after the ones
// before it were excluded, best first; the observer hears the first search alone. Fewer
// when the moves run out or `cancel` becomes true.
std::vector<SearchInfo> SearchBestRootMoves(MasterSearch& search, const Board& board,
                                            SearchLimits limits, int count,
                                            SearchObserver* observer,
                                            const std::atomic<bool>* cancel);

// A win in n plies for the side to move is worth kWinValue - n; the plies of a value
// that is a win or a loss, 0 for any other.
constexpr int PliesToEnd(int score) {
  if (score > kWinBound) return kWinValue - score;
  if (score < -kWinBound) return kWinValue + score;
  return 0;
}

}  // namespace loa::master
