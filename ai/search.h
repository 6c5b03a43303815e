#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ai/move_candidate.h"
#include "ai/search_progress.h"
#include "engine/move_rules.h"
#include "engine/position.h"

namespace loa {

// Values are seen from the side to move. A node whose side that just moved is connected
// is lost: -(kWinScore + remaining depth), so a win nearer the root counts more.
inline constexpr int kWinScore = 5000;
inline constexpr int kScoreInfinity = 999999;

// The safety net against a search that would run for hours, as it can when few moves
// make the depth large: a search stops after this many nodes (calls of AlphaBeta). It
// counts nodes, not time, so that every machine plays the same move. The longest of
// 2400 searches in 24 level-6 games of 100 moves, every layout and style, took 94.5
// million nodes; the limit is some forty times that, so in ordinary play every search
// runs to its end and the limit changes nothing. At 20 million nodes a second it stops
// a search after about three minutes.
inline constexpr std::uint64_t kDefaultNodeLimit = 4'000'000'000ULL;

// What a search did: the nodes it visited, and whether the node limit cut it short.
struct SearchStats {
  std::uint64_t nodes;
  bool stopped;
};

// The move SearchRoot chose and its value.
struct RootChoice {
  int value;
  int pieceIndex;
  int direction;
};

// The negamax alpha-beta search of the computer player. It owns its scratch positions,
// one set per remaining depth, grown before a search starts so that the search itself
// never allocates, and the statistics of its last search.
class AlphaBetaSearch {
 public:
  void SetNodeLimit(std::uint64_t limit) { context_.limit = limit; }
  std::uint64_t NodeLimit() const { return context_.limit; }

  // What the last search (the last call of SearchRoot or AlphaBeta) did.
  SearchStats LastStats() const { return SearchStats{context_.nodes, context_.stopped}; }

  // The value of the position for the side to move, 3 - justMoved, searched to the
  // remaining depth within the window (alpha, beta). A search that the node limit stops
  // returns 0, a value that means nothing; LastStats tells.
  int AlphaBeta(const Position& position, int depth, int justMoved, int alpha, int beta,
                const CaptureValues& captureValues);

  // Searches each candidate move of the side 3 - justMoved, in the order given, to the
  // root depth (at least 1) and reports the best; among equal values the earliest
  // candidate wins. The progress steps once per candidate. Without a candidate that the
  // rules accept the choice stays at the mover's last live slot and direction 1.
  //
  // When the node limit stops the search, no further candidate is searched or stepped;
  // the choice is the best candidate whose search was complete, or, when none raised the
  // value above -kScoreInfinity, the candidate whose search was stopped, which is a
  // legal move; the value is the best complete one.
  RootChoice SearchRoot(SearchProgress& progress, const Position& position, int depth,
                        int justMoved, std::span<const MoveCandidate> candidates,
                        const CaptureValues& captureValues);

  // What a search works with: two scratch positions per remaining depth, the node
  // count and limit, and the capture values of the search.
  struct Context {
    std::vector<Position> scratch;
    std::uint64_t nodes = 0;
    std::uint64_t limit = kDefaultNodeLimit;
    bool stopped = false;
    CaptureValues captureValues{};
  };

 private:
  void Prepare(int depth, const CaptureValues& captureValues);

  Context context_;
};

}  // namespace loa
