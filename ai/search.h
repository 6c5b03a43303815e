#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "ai/move_candidate.h"
#include "ai/record_search.h"
#include "ai/search_board.h"
#include "ai/search_core.h"
#include "ai/search_progress.h"
#include "ai/search_values.h"
#include "engine/move_rules.h"
#include "engine/position.h"

namespace loa {

namespace parallel {
class SearchThreads;
struct Team;
enum class NodeKind : std::uint8_t;
}  // namespace parallel

// The safety net against a search that would run for hours, as it can when few moves
// make the depth large: a search stops after this many nodes (calls of AlphaBeta). It
// counts nodes, not time, so that every machine plays the same move. The longest of
// 2400 searches in 24 level-6 games of 100 moves, every layout and style, took 94.5
// million nodes; the limit is some forty times that, so in ordinary play every search
// runs to its end and the limit changes nothing. One thread searches some 130 to 190
// million nodes a second (`loa-cli bench`), so the limit stops a search after 20 to 30
// seconds; the node where it stops, and so the move, is the same on any number of threads.
inline constexpr std::uint64_t kDefaultNodeLimit = 4'000'000'000ULL;

// A node shares its children among the threads at this remaining depth or more, once
// one of its children has taken this many nodes.
inline constexpr int kDefaultSplitDepth = 4;
inline constexpr std::uint64_t kDefaultShareAfterNodes = 20'000;

// What a search did: the nodes it visited, and whether the node limit cut it short;
// besides, the nodes its helper threads searched ahead of their turn and threw away.
struct SearchStats {
  std::uint64_t nodes;
  bool stopped;
  std::uint64_t thrownAway = 0;
};

// The move SearchRoot chose and its value.
struct RootChoice {
  int value;
  int pieceIndex;
  int direction;
};

// The negamax alpha-beta search of the computer player. It owns its scratch positions,
// grown before a search starts, its helper threads, started at the first search that
// can use them, and the statistics of its last search. A search may run on any thread,
// one at a time per search object; it calls the progress from that thread, and values,
// moves and node counts never depend on the number of threads.
class AlphaBetaSearch {
 public:
  AlphaBetaSearch();
  ~AlphaBetaSearch();
  // A copy takes the settings; it starts threads of its own when it needs them.
  AlphaBetaSearch(const AlphaBetaSearch& other);
  AlphaBetaSearch& operator=(const AlphaBetaSearch& other);

  void SetNodeLimit(std::uint64_t limit) { limit_ = limit; }
  std::uint64_t NodeLimit() const { return limit_; }

  // The number of threads that search, the calling one included; at least 1. The
  // default is the number of processors the program may run on (AvailableProcessors).
  void SetThreads(int threads);
  int Threads() const { return threads_; }

  // When a node shares its children among the threads: at a remaining depth of at
  // least `depth`, once one of its children has taken `nodes` nodes; smaller subtrees
  // do not pay for it. Tests lower both to make small searches share.
  void SetSplitRule(int depth, std::uint64_t nodes) {
    splitDepth_ = std::max(2, depth);
    shareAfterNodes_ = nodes;
  }

  // A request to stop, raised from another thread: the searches that start while it is
  // set poll it and stop soon after it is raised, leaving a move and a value that mean
  // nothing. None (nullptr) by default; a copy of the search object has none.
  void SetStopRequest(const std::atomic<bool>* request) { stopRequest_.flag = request; }

  // What the last search (the last call of SearchRoot or AlphaBeta) did.
  SearchStats LastStats() const { return stats_; }

  // The value of the position for the side to move, 3 - justMoved, searched to the
  // remaining depth within the window (alpha, beta). A search that the node limit stops
  // returns 0, a value that means nothing; LastStats tells. The limit stops a search at
  // the same node whatever the number of threads.
  int AlphaBeta(const Position& position, int depth, int justMoved, int alpha, int beta,
                const CaptureValues& captureValues);

  // Searches each candidate move of the side 3 - justMoved, in the order given (at most
  // kMaxCandidates, as the move choice lists them), to the root depth (at least 1) and
  // reports the best; among equal values the earliest candidate wins. The progress
  // steps once per candidate, in list order, from the calling thread. Without a
  // candidate that the rules accept the choice stays at the mover's last live slot and
  // direction 1.
  //
  // When the node limit stops the search, no further candidate is searched or stepped;
  // the choice is the best candidate whose search was complete, or, when none raised the
  // value above -kScoreInfinity, the candidate whose search was stopped, which is a
  // legal move; the value is the best complete one.
  RootChoice SearchRoot(SearchProgress& progress, const Position& position, int depth,
                        int justMoved, std::span<const MoveCandidate> candidates,
                        const CaptureValues& captureValues);

 private:
  core::NodeCounter Prepare(int depth, const CaptureValues& captureValues);
  parallel::Team Team() const;
  std::uint64_t ThrownAway() const;
  // The value of a position for its side to move, on square sets where the position
  // allows it.
  int SearchPosition(core::NodeCounter& counter, const Position& position,
                     const std::optional<SearchBoard>& board, int depth, int justMoved, int alpha,
                     int beta, int ply, parallel::NodeKind kind);

  std::uint64_t limit_ = kDefaultNodeLimit;
  int threads_;
  int splitDepth_ = kDefaultSplitDepth;
  std::uint64_t shareAfterNodes_ = kDefaultShareAfterNodes;
  SearchStats stats_{0, false};
  core::CancelLink stopRequest_{nullptr, nullptr};
  const core::Functions& core_;
  RecordSearch records_;
  std::vector<Position> rootChildren_;
  std::unique_ptr<parallel::SearchThreads> helpers_;
};

}  // namespace loa
