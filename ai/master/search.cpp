#include "ai/master/search.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "ai/master/node_functions.h"
#include "ai/squares/square_set.h"
#include "engine/position.h"

namespace loa::master {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kInfinity = kWinValue + 1;
constexpr int kMaxPly = kMaxDepth + 1;

// The limits are looked at once in this many nodes: often enough to stop well within a
// millisecond, seldom enough to cost nothing (reading the clock takes some 20 ns).
constexpr std::uint64_t kCheckEvery = 256;

// Table scores of wins and losses count from the entry's position, search scores from
// the root.
int ToTable(int score, int ply) {
  if (score > kWinBound) return score + ply;
  if (score < -kWinBound) return score - ply;
  return score;
}

int FromTable(int score, int ply) {
  if (score > kWinBound) return score - ply;
  if (score < -kWinBound) return score + ply;
  return score;
}

// Move order: the table's move, captures (towards the centre first), the two killer
// moves of the ply, then the others by their history.
constexpr int kTableMoveOrder = 1 << 30;
constexpr int kCaptureOrder = 1 << 28;
constexpr int kKillerOrder = 1 << 27;

// Near the leaves a quiet move is not searched once this many moves were, or when the
// evaluation plus the margin of its depth stays at or below alpha: so little depth
// left seldom finds what the order and the evaluation missed.
constexpr int kShallowDepth = 3;
constexpr int kLateMoveCount[kShallowDepth + 1] = {0, 8, 12, 18};
constexpr int kFutilityMargin[kShallowDepth + 1] = {0, 90, 180, 270};

// A fall of the root's value by more than this from one depth to the next gives the
// move more time.
constexpr int kUnstableDrop = 30;

}  // namespace

struct MasterSearch::Worker {
  TranspositionTable* table = nullptr;
  const Weights* weights = nullptr;
  const NodeFunctions* build = nullptr;
  bool useTable = true;
  bool exact = false;
  SearchSettings settings;  // all off in exact mode
  bool main = false;
  std::atomic<bool>* stop = nullptr;
  // The deepest iteration that some thread completed: a helper leaves the depth it
  // searches once another has completed it.
  std::atomic<int>* completed = nullptr;
  int depthSearched = 0;
  bool abandoned = false;
  const std::atomic<bool>* cancel = nullptr;
  Clock::time_point deadline;
  bool timed = false;
  std::uint64_t nodeLimit = 0;
  const std::vector<Move>* excludedRootMoves = nullptr;

  std::atomic<std::uint64_t> nodes{0};
  std::uint64_t localNodes = 0;
  Board board;
  Move killers[kMaxPly][2] = {};
  MoveHistory history;
  Move pv[kMaxPly + 1][kMaxPly + 1] = {};
  int pvLength[kMaxPly + 1] = {};
  bool lastWasPass[kMaxPly + 1] = {};

  // What the worker's last completed iteration found, for a helper that got deeper than
  // the main thread.
  int depthCompleted = 0;
  int scoreCompleted = 0;
  std::vector<Move> pvCompleted;

  bool Stopped() const { return abandoned || stop->load(std::memory_order_relaxed); }

  void CheckLimits() {
    nodes.store(localNodes, std::memory_order_relaxed);
    if (!main) {
      abandoned = completed->load(std::memory_order_relaxed) >= depthSearched;
      return;
    }
    const bool cancelled = cancel != nullptr && cancel->load(std::memory_order_relaxed);
    if (cancelled || (nodeLimit != 0 && localNodes >= nodeLimit) ||
        (timed && Clock::now() >= deadline)) {
      stop->store(true, std::memory_order_relaxed);
    }
  }

  // Takes the excluded moves out of the root's list; its value then belongs to the moves
  // searched alone, so it is kept out of the table.
  bool ExcludeAtRoot(MoveList& list) const {
    if (excludedRootMoves->empty()) return false;
    const auto excluded = [&](Move move) {
      return std::find(excludedRootMoves->begin(), excludedRootMoves->end(), move) !=
             excludedRootMoves->end();
    };
    list.count = static_cast<int>(
        std::remove_if(list.moves.begin(), list.moves.begin() + list.count, excluded) -
        list.moves.begin());
    return true;
  }

  int Search(int depth, int alpha, int beta, int ply, bool pvNode);
  // The root at the depth within aspiration windows around the last depth's value.
  int SearchRoot(int depth, int previous);
  // A helper's iterations, until the search stops.
  void Help(int helper, int maxDepth);
  void Prepare(const Board& root, const SearchLimits& limits);

 private:
  // The steps of a node, inlined into it: the search spends most of its time here.
  [[gnu::always_inline]] inline int Leaf(int ply);
  [[gnu::always_inline]] inline std::optional<int> TableCut(std::uint64_t key, int depth, int alpha,
                                                            int beta, int ply, bool pvNode,
                                                            Move& tableMove) const;
  [[gnu::always_inline]] inline std::optional<int> NullMoveCut(int depth, int beta, int ply,
                                                               bool pvNode);
  [[gnu::always_inline]] inline void OrderMoves(const MoveList& list, Move tableMove, int ply,
                                                int* order) const;
  [[gnu::always_inline]] static inline Move PickNext(MoveList& list, int* order, int i);
  [[gnu::always_inline]] inline std::optional<int> ShallowEvaluation(int depth, int alpha,
                                                                     bool pvNode);
  [[gnu::always_inline]] inline int SearchMove(Move move, int i, int depth, int alpha, int beta,
                                               int ply, bool pvNode, bool quiet, bool prune);
  [[gnu::always_inline]] inline void ExtendPrincipalLine(Move move, int ply);
  [[gnu::always_inline]] inline void RememberCutoff(Move move, int depth, int ply);
  [[gnu::always_inline]] inline void Store(std::uint64_t key, Move bestMove, int best,
                                           int originalAlpha, int beta, int depth, int ply);
};

int MasterSearch::Worker::Search(int depth, int alpha, int beta, int ply, bool pvNode) {
  pvLength[ply] = 0;
  ++localNodes;
  if (localNodes % kCheckEvery == 0) CheckLimits();
  if (depth <= 0 || ply >= kMaxPly) return Leaf(ply);
  if (Stopped()) return 0;

  // No result here can beat a win with the next move or be worse than having no move.
  alpha = std::max(alpha, -(kWinValue - ply));
  beta = std::min(beta, kWinValue - ply - 1);
  if (alpha >= beta) return alpha;

  const std::uint64_t key = board.Key();
  Move tableMove;
  if (const std::optional<int> score = TableCut(key, depth, alpha, beta, ply, pvNode, tableMove))
    return *score;
  if (const std::optional<int> score = NullMoveCut(depth, beta, ply, pvNode)) return *score;

  MoveList list;
  build->generateMoves(board.Own(), board.Enemy(), list);
  if (list.count == 0) return -(kWinValue - ply);
  const bool partialRoot = ply == 0 && ExcludeAtRoot(list);
  int order[squares::kMaxMoves];
  OrderMoves(list, tableMove, ply, order);

  const int originalAlpha = alpha;
  const std::optional<int> shallowEvaluation = ShallowEvaluation(depth, alpha, pvNode);
  int best = -kInfinity;
  Move bestMove;
  for (int i = 0; i < list.count; ++i) {
    const Move move = PickNext(list, order, i);
    const bool quiet = move != tableMove && move != killers[ply][0] && move != killers[ply][1] &&
                       !board.IsCapture(move);
    const bool prune =
        shallowEvaluation && quiet && i > 0 &&
        (i >= kLateMoveCount[depth] || *shallowEvaluation + kFutilityMargin[depth] <= alpha);
    const int score = SearchMove(move, i, depth, alpha, beta, ply, pvNode, quiet, prune);
    if (Stopped()) return 0;

    if (score <= best) continue;
    best = score;
    bestMove = move;
    if (score <= alpha) continue;
    alpha = score;
    ExtendPrincipalLine(move, ply);
    if (alpha >= beta) {
      if (quiet) RememberCutoff(move, depth, ply);
      break;
    }
  }
  if (useTable && !partialRoot) Store(key, bestMove, best, originalAlpha, beta, depth, ply);
  return best;
}

int MasterSearch::Worker::Leaf(int ply) {
  // A side that can join its pieces with the next move has won, whatever the evaluation
  // says; looked for only where few groups make it likely.
  if (settings.leafConnections && GroupCount(board.Own()) <= 3 &&
      build->hasConnectingMove(board.Own(), board.Enemy())) {
    return kWinValue - (ply + 1);
  }
  return build->evaluate(board.Own(), board.Enemy(), *weights);
}

std::optional<int> MasterSearch::Worker::TableCut(std::uint64_t key, int depth, int alpha, int beta,
                                                  int ply, bool pvNode, Move& tableMove) const {
  if (!useTable) return std::nullopt;
  const std::optional<TableEntry> entry = table->Probe(key);
  if (!entry) return std::nullopt;
  tableMove = entry->move;
  const bool deepEnough = exact ? entry->depth == depth : entry->depth >= depth;
  if (pvNode || !deepEnough) return std::nullopt;
  const int score = FromTable(entry->score, ply);
  if (entry->bound == Bound::Exact || (entry->bound == Bound::Lower && score >= beta) ||
      (entry->bound == Bound::Upper && score <= alpha)) {
    return score;
  }
  return std::nullopt;
}

// Null move: when the side to move, passing, still holds beta at a reduced depth, a real
// move will too. Not next to a pass, nor near the end, where a pass would lose the chance
// to block a connection. A stopped search gives 0, as every node does.
std::optional<int> MasterSearch::Worker::NullMoveCut(int depth, int beta, int ply, bool pvNode) {
  if (!settings.nullMove || pvNode || depth < 3 || ply == 0 || lastWasPass[ply - 1] ||
      std::abs(beta) >= kWinBound || build->evaluate(board.Own(), board.Enemy(), *weights) < beta) {
    return std::nullopt;
  }
  const int reduction = depth >= 6 ? 3 : 2;
  board.Pass();
  lastWasPass[ply] = true;
  const int score = -Search(depth - 1 - reduction, -beta, -beta + 1, ply + 1, false);
  lastWasPass[ply] = false;
  board.Pass();
  if (Stopped()) return 0;
  if (score >= beta && score < kWinBound) return score;
  return std::nullopt;
}

void MasterSearch::Worker::OrderMoves(const MoveList& list, Move tableMove, int ply,
                                      int* order) const {
  const int us = IndexOf(board.SideToMove());
  for (int i = 0; i < list.count; ++i) {
    const Move move = list.moves[i];
    if (move == tableMove) {
      order[i] = kTableMoveOrder;
    } else if (board.IsCapture(move)) {
      order[i] = (settings.capturesFirst ? kCaptureOrder : kKillerOrder - 100) +
                 kCentralisation[move.to >> 3][move.to & 7];
    } else if (move == killers[ply][0]) {
      order[i] = kKillerOrder + 1;
    } else if (move == killers[ply][1]) {
      order[i] = kKillerOrder;
    } else {
      order[i] = history.Score(us, move);
    }
  }
}

// The evaluation of a node near the leaves where its late or hopeless quiet moves may
// go unsearched; none where every move is searched.
std::optional<int> MasterSearch::Worker::ShallowEvaluation(int depth, int alpha, bool pvNode) {
  if (!settings.shallowPrunings || pvNode || depth > kShallowDepth || std::abs(alpha) >= kWinBound)
    return std::nullopt;
  return build->evaluate(board.Own(), board.Enemy(), *weights);
}

// Selection: the best of the rest comes next; most nodes end after a move or two.
Move MasterSearch::Worker::PickNext(MoveList& list, int* order, int i) {
  int pick = i;
  for (int j = i + 1; j < list.count; ++j)
    if (order[j] > order[pick]) pick = j;
  std::swap(list.moves[i], list.moves[pick]);
  std::swap(order[i], order[pick]);
  return list.moves[i];
}

// The value of the i-th move for the side to move: a win or a loss at once where the
// move joins a side's pieces, else the reply's search, the first move in the full window
// and the others in a null window first, late quiet ones at a reduced depth; a pruned
// move that does not win at once counts for nothing.
int MasterSearch::Worker::SearchMove(Move move, int i, int depth, int alpha, int beta, int ply,
                                     bool pvNode, bool quiet, bool prune) {
  const Colour mover = board.SideToMove();
  const Undo undo = board.Make(move);
  int score;
  // The enemy can only have joined its pieces by losing the one that kept them apart.
  const SquareSet enemy = undo.captured ? board.Pieces(Opponent(mover)) : 0;
  if (const std::optional<Colour> winner =
          squares::WinnerAfterMove(board.Pieces(mover), enemy, mover)) {
    score = *winner == mover ? kWinValue - (ply + 1) : -(kWinValue - (ply + 1));
  } else if (prune) {
    score = -kInfinity;
  } else if (i == 0) {
    score = -Search(depth - 1, -beta, -alpha, ply + 1, pvNode);
  } else {
    int reduction = 0;
    if (settings.reductions && depth >= 3 && i >= 3 && quiet)
      reduction = i >= 8 && depth >= 5 ? 2 : 1;
    score = -Search(depth - 1 - reduction, -alpha - 1, -alpha, ply + 1, false);
    if (score > alpha && reduction > 0)
      score = -Search(depth - 1, -alpha - 1, -alpha, ply + 1, false);
    if (score > alpha && score < beta) score = -Search(depth - 1, -beta, -alpha, ply + 1, true);
  }
  board.Unmake(move, undo);
  return score;
}

void MasterSearch::Worker::ExtendPrincipalLine(Move move, int ply) {
  pv[ply][0] = move;
  std::copy(pv[ply + 1], pv[ply + 1] + pvLength[ply + 1], pv[ply] + 1);
  pvLength[ply] = pvLength[ply + 1] + 1;
}

// A quiet move that refuted the node is tried early at the same ply and wherever it is
// played from that square to that square.
void MasterSearch::Worker::RememberCutoff(Move move, int depth, int ply) {
  if (killers[ply][0] != move) {
    killers[ply][1] = killers[ply][0];
    killers[ply][0] = move;
  }
  history.Reward(IndexOf(board.SideToMove()), move, depth);
}

void MasterSearch::Worker::Store(std::uint64_t key, Move bestMove, int best, int originalAlpha,
                                 int beta, int depth, int ply) {
  const Bound bound = best >= beta           ? Bound::Lower
                      : best > originalAlpha ? Bound::Exact
                                             : Bound::Upper;
  table->Store(key, bestMove, ToTable(best, ply), depth, bound);
}

// The main thread starts each search with no killer moves and the search's history of
// move order (see MasterSearch::Search), so that one thread plays the same moves for the
// same searches before; a helper keeps what it learnt of move order, aged, since it only
// has to search differently from the others, and sooner the better.
void MasterSearch::Worker::Prepare(const Board& root, const SearchLimits& limits) {
  if (main) {
    std::fill(&killers[0][0], &killers[0][0] + kMaxPly * 2, Move{});
  } else {
    history.Halve();
  }
  exact = limits.exact;
  nodeLimit = limits.nodes;
  board = root;
  localNodes = 0;
  nodes.store(0, std::memory_order_relaxed);
  abandoned = false;
  depthSearched = 0;
  depthCompleted = 0;
  pvCompleted.clear();
}

int MasterSearch::Worker::SearchRoot(int depth, int previous) {
  int delta = 18;
  int alpha = -kInfinity;
  int beta = kInfinity;
  if (depth >= 4 && !exact && std::abs(previous) < kWinBound) {
    alpha = previous - delta;
    beta = previous + delta;
  }
  for (;;) {
    const int score = Search(depth, alpha, beta, 0, true);
    if (Stopped()) return score;
    if (score <= alpha && alpha > -kInfinity) {
      // The window moves down: a value now known to be below alpha needs no room above.
      if (beta < kInfinity) beta = (alpha + beta) / 2;
      alpha = std::max(score - delta, -kInfinity);
    } else if (score >= beta && beta < kInfinity) {
      beta = std::min(score + delta, kInfinity);
    } else {
      return score;
    }
    delta += delta / 2;
    if (delta > 1000) alpha = -kInfinity, beta = kInfinity;
  }
}

namespace {

// Which depths the helpers leave out, so that they spread over the next few depths
// rather than all search the main thread's: the n-th helper of a cycle of 20 skips
// blocks of kSkipSize depths, shifted by kSkipPhase.
constexpr int kSkipSize[20] = {1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4};
constexpr int kSkipPhase[20] = {0, 1, 0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 6, 7};

bool HelperSkips(int helper, int depth) {
  const int i = (helper - 1) % 20;
  return (depth + kSkipPhase[i]) / kSkipSize[i] % 2 != 0;
}

void RaiseTo(std::atomic<int>& deepest, int depth) {
  int seen = deepest.load(std::memory_order_relaxed);
  while (seen < depth && !deepest.compare_exchange_weak(seen, depth, std::memory_order_relaxed)) {
  }
}

}  // namespace

// A depth that another thread completed meanwhile is left at once, and one completed
// before is not begun.
void MasterSearch::Worker::Help(int helper, int maxDepth) {
  int previous = 0;
  for (int depth = 1; depth <= maxDepth && !stop->load(std::memory_order_relaxed); ++depth) {
    if (HelperSkips(helper, depth) || completed->load(std::memory_order_relaxed) >= depth) continue;
    depthSearched = depth;
    abandoned = false;
    const int score = SearchRoot(depth, previous);
    if (Stopped()) continue;
    previous = score;
    depthCompleted = depth;
    scoreCompleted = score;
    pvCompleted.assign(pv[0], pv[0] + pvLength[0]);
    RaiseTo(*completed, depth);
  }
  nodes.store(localNodes, std::memory_order_relaxed);
}

MasterSearch::MasterSearch(std::size_t tableBytes) : table_(tableBytes) {
  SetThreads(1);
}

MasterSearch::~MasterSearch() = default;

void MasterSearch::SetThreads(int threads) {
  threads = std::max(1, threads);
  if (threads == static_cast<int>(workers_.size())) return;
  helpers_.Resize(0);
  workers_.resize(static_cast<std::size_t>(threads));
  for (std::size_t i = 0; i < workers_.size(); ++i) {
    if (!workers_[i]) workers_[i] = std::make_unique<Worker>();
    workers_[i]->main = i == 0;
  }
  helpers_.Resize(threads - 1);
}

std::uint64_t MasterSearch::Nodes() const {
  std::uint64_t total = 0;
  for (const auto& worker : workers_) total += worker->nodes.load(std::memory_order_relaxed);
  return total;
}

void MasterSearch::PrepareWorkers(const Board& board, const SearchLimits& limits,
                                  const TimeManager& time, std::atomic<bool>& stop,
                                  std::atomic<int>& completed, const std::atomic<bool>* cancel) {
  SetThreads(limits.threads);
  for (const auto& worker : workers_) {
    worker->table = &table_;
    worker->weights = &weights_;
    worker->build = build_;
    worker->useTable = useTable_;
    worker->settings = limits.exact ? SearchSettings{false, false, false, true, false} : settings_;
    worker->excludedRootMoves = &limits.excludedRootMoves;
    worker->stop = &stop;
    worker->completed = &completed;
    worker->cancel = cancel;
    worker->timed = time.Timed();
    worker->deadline = time.Deadline();
    worker->Prepare(board, limits);
  }
  workers_[0]->history = history_;
}

// A helper that completed a deeper iteration than the main thread's last knows better.
void MasterSearch::TakeDeepestHelper(SearchInfo& info) const {
  for (std::size_t i = 1; i < workers_.size(); ++i) {
    const Worker& helper = *workers_[i];
    if (helper.depthCompleted <= info.depth || helper.pvCompleted.empty()) continue;
    info.depth = helper.depthCompleted;
    info.score = helper.scoreCompleted;
    info.pv = helper.pvCompleted;
    info.move = info.pv.front();
  }
}

// The main thread's iterative deepening, each completed depth told to the observer,
// until the depth, the time or a proven result ends it.
void MasterSearch::DeepenOnTheMainThread(const SearchLimits& limits, const TimeManager& time,
                                         int maxDepth, std::atomic<int>& completed,
                                         SearchObserver* observer, SearchInfo& info) {
  Worker& main = *workers_[0];
  int previous = 0;
  for (int depth = 1; depth <= maxDepth; ++depth) {
    const Move lastMove = info.move;
    const int score = main.SearchRoot(depth, previous);
    const bool complete = !main.Stopped();
    // A stopped depth still offers the move that it proved better than the last one.
    if (main.pvLength[0] > 0) {
      info.move = main.pv[0][0];
      info.pv.assign(main.pv[0], main.pv[0] + main.pvLength[0]);
      if (complete) info.score = score;
    }
    if (!complete) break;
    RaiseTo(completed, depth);
    info.depth = depth;
    // A new best move or a fall of the value: this depth saw what the last one missed.
    const bool unstable = depth > 1 && (info.move != lastMove || score < previous - kUnstableDrop);
    previous = score;
    info.elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - time.Start());
    main.nodes.store(main.localNodes, std::memory_order_relaxed);
    info.nodes = Nodes();
    if (observer != nullptr) observer->DepthCompleted(info);
    // A win or loss seen within the depth is certain, bar what the reductions hid.
    const int plies = PliesToEnd(score);
    if (plies != 0 && depth >= plies + (limits.exact ? 0 : 2)) break;
    // The next depth takes several times as long as this one: not worth starting late.
    if (!time.StartsNextDepth(depth, Clock::now(), unstable)) break;
  }
}

SearchInfo MasterSearch::Search(const Board& board, const SearchLimits& limits,
                                SearchObserver* observer, const std::atomic<bool>* cancel) {
  const Clock::time_point start = Clock::now();
  const TimeManager time(PlanTime(limits.time, limits.clock), start);
  const int maxDepth = limits.depth > 0 ? std::min(limits.depth, kMaxDepth) : kMaxDepth;
  table_.NewSearch();
  history_.Halve();

  std::atomic<bool> stop{false};
  std::atomic<int> completed{0};
  PrepareWorkers(board, limits, time, stop, completed, cancel);

  SearchInfo info;
  MoveList rootMoves;
  board.GenerateMoves(rootMoves);
  workers_[0]->ExcludeAtRoot(rootMoves);
  if (rootMoves.count == 0) {
    info.score = -kWinValue;
    return info;
  }
  info.move = rootMoves.moves[0];
  info.pv = {info.move};

  // The helpers search the same tree at depths of their own, and meet the main thread's
  // work through the table.
  helpers_.Start([&](int index) { workers_[index + 1]->Help(index + 1, maxDepth); });

  DeepenOnTheMainThread(limits, time, maxDepth, completed, observer, info);
  stop.store(true, std::memory_order_relaxed);
  helpers_.Wait();
  Worker& main = *workers_[0];
  history_ = main.history;
  TakeDeepestHelper(info);
  main.nodes.store(main.localNodes, std::memory_order_relaxed);
  info.nodes = Nodes();
  info.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  return info;
}

std::vector<SearchInfo> SearchBestRootMoves(MasterSearch& search, const Board& board,
                                            SearchLimits limits, int count,
                                            SearchObserver* observer,
                                            const std::atomic<bool>* cancel) {
  std::vector<SearchInfo> found;
  for (int i = 0; i < count; ++i) {
    SearchInfo info = search.Search(board, limits, i == 0 ? observer : nullptr, cancel);
    if (info.pv.empty()) break;
    limits.excludedRootMoves.push_back(info.move);
    found.push_back(std::move(info));
    if (cancel != nullptr && cancel->load()) break;
  }
  return found;
}

}  // namespace loa::master
