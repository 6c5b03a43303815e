#include "ai/search.h"

#include <algorithm>
#include <functional>
#include <thread>

#include "ai/parallel_search.h"
#include "ai/processors.h"

namespace loa {

namespace {

static_assert(core::kMaxChildren == kMaxCandidates);

// The candidates of a root search: each tried on a copy of the root position, which
// stays a whole record, since a candidate may name any slot; the search below the root
// runs on square sets when the copy allows it.
class RootChildren : public parallel::ChildSource {
 public:
  using SearchChild = std::function<int(int, parallel::NodeKind, core::NodeCounter&, int, int)>;

  RootChildren(SearchProgress& progress, std::span<const bool> legal,
               std::span<const std::optional<SearchBoard>> boards, SearchChild search)
      : progress_(progress), legal_(legal), boards_(boards), search_(std::move(search)) {}

  int Count() const override { return static_cast<int>(legal_.size()); }
  bool Skipped(int child) const override { return !legal_[child]; }
  // A whole-record search uses the search object's one scratch store.
  bool Shareable(int child) const override { return boards_[child].has_value(); }
  int Search(int child, parallel::NodeKind kind, core::NodeCounter& counter, int alpha,
             int beta) override {
    return search_(child, kind, counter, alpha, beta);
  }
  void Reached(int) override { progress_.CandidateStarted(); }

 private:
  SearchProgress& progress_;
  std::span<const bool> legal_;
  std::span<const std::optional<SearchBoard>> boards_;
  SearchChild search_;
};

}  // namespace

AlphaBetaSearch::AlphaBetaSearch()
    : threads_(AvailableProcessors()), core_(core::ForThisProcessor()) {}

AlphaBetaSearch::~AlphaBetaSearch() = default;

AlphaBetaSearch::AlphaBetaSearch(const AlphaBetaSearch& other)
    : limit_(other.limit_),
      threads_(other.threads_),
      splitDepth_(other.splitDepth_),
      shareAfterNodes_(other.shareAfterNodes_),
      core_(other.core_) {}

AlphaBetaSearch& AlphaBetaSearch::operator=(const AlphaBetaSearch& other) {
  limit_ = other.limit_;
  splitDepth_ = other.splitDepth_;
  shareAfterNodes_ = other.shareAfterNodes_;
  SetThreads(other.threads_);
  return *this;
}

void AlphaBetaSearch::SetThreads(int threads) {
  threads = std::max(1, threads);
  if (threads != threads_) helpers_.reset();
  threads_ = threads;
}

core::NodeCounter AlphaBetaSearch::Prepare(int depth, const CaptureValues& captureValues) {
  records_.Reserve(depth);
  if (threads_ > 1 && !helpers_) helpers_ = std::make_unique<parallel::SearchThreads>(threads_ - 1);
  core::NodeCounter counter;
  counter.limit = limit_;
  counter.captureValues = captureValues;
  if (stopRequest_.flag != nullptr) counter.cancel = &stopRequest_;
  return counter;
}

std::uint64_t AlphaBetaSearch::ThrownAway() const {
  return helpers_ ? helpers_->ThrownAway() : 0;
}

parallel::Team AlphaBetaSearch::Team() const {
  return parallel::Team{helpers_.get(), &core_, splitDepth_, shareAfterNodes_};
}

int AlphaBetaSearch::SearchPosition(core::NodeCounter& counter, const Position& position,
                                    const std::optional<SearchBoard>& board, int depth,
                                    int justMoved, int alpha, int beta, int ply,
                                    parallel::NodeKind kind) {
  if (!board) return records_.Search(counter, position, depth, justMoved, alpha, beta);
  return parallel::Search(Team(), counter, *board, depth, SideOfPlayer(justMoved), alpha, beta, ply,
                          kind);
}

int AlphaBetaSearch::AlphaBeta(const Position& position, int depth, int justMoved, int alpha,
                               int beta, const CaptureValues& captureValues) {
  depth = std::max(depth, 0);
  core::NodeCounter counter = Prepare(depth, captureValues);
  const std::uint64_t thrownBefore = ThrownAway();
  const int value = SearchPosition(counter, position, BoardOf(position), depth, justMoved, alpha,
                                   beta, 0, parallel::NodeKind::Pv);
  stats_ = SearchStats{counter.nodes, counter.stopped, ThrownAway() - thrownBefore};
  return counter.stopped ? 0 : value;
}

RootChoice AlphaBetaSearch::SearchRoot(SearchProgress& progress, const Position& position,
                                       int depth, int justMoved,
                                       std::span<const MoveCandidate> candidates,
                                       const CaptureValues& captureValues) {
  const int mover = Opponent(justMoved);
  depth = std::max(depth, 1);
  core::NodeCounter counter = Prepare(depth, captureValues);
  const std::uint64_t thrownBefore = ThrownAway();
  progress.CandidatesToSearch(static_cast<int>(candidates.size()));

  const std::size_t count = candidates.size();
  rootChildren_.assign(count, position);
  bool legal[core::kMaxChildren];
  std::optional<SearchBoard> boards[core::kMaxChildren];
  for (std::size_t i = 0; i < count; ++i) {
    const MoveCandidate& candidate = candidates[i];
    legal[i] = TryMove(rootChildren_[i], mover, candidate.pieceIndex, candidate.direction,
                       captureValues) != MoveResult::Illegal;
    if (legal[i]) boards[i] = BoardOf(rootChildren_[i]);
  }
  RootChildren source(progress, std::span(legal, count), std::span(boards, count),
                      [&](int child, parallel::NodeKind kind, core::NodeCounter& childCounter,
                          int alpha, int beta) {
                        return SearchPosition(childCounter, rootChildren_[child], boards[child],
                                              depth - 1, mover, alpha, beta, 1, kind);
                      });
  const parallel::LoopOutcome outcome = parallel::RunLoop(
      Team(), source, parallel::NodeKind::Pv, false, 0, -kScoreInfinity, kScoreInfinity, counter);
  stats_ = SearchStats{counter.nodes, counter.stopped, ThrownAway() - thrownBefore};

  RootChoice choice{-kScoreInfinity, position.pieceCount[mover - 1] - 1, 1};
  int chosen = outcome.raisedBy;
  if (outcome.end == parallel::LoopEnd::Cut) chosen = outcome.at;
  if (outcome.end == parallel::LoopEnd::Stopped && chosen < 0) chosen = outcome.at;
  if (outcome.raisedBy >= 0 || outcome.end == parallel::LoopEnd::Cut) choice.value = outcome.value;
  if (chosen >= 0) {
    choice.pieceIndex = candidates[chosen].pieceIndex;
    choice.direction = candidates[chosen].direction;
  }
  return choice;
}

}  // namespace loa
