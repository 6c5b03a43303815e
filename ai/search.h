#pragma once

#include <cstdint>
#include <span>

#include "ai/computer_player_view.h"
#include "ai/move_choice.h"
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

void SetSearchNodeLimit(std::uint64_t limit);
std::uint64_t SearchNodeLimit();

// What the last search (the last call of SearchRoot or AlphaBeta) did: the nodes it
// visited, and whether it was cut short by the node limit.
struct SearchStats {
  std::uint64_t nodes;
  bool stopped;
};
SearchStats LastSearchStats();

// The negamax alpha-beta value of the position for the side to move, 3 - justMoved,
// searched to the remaining depth within the window (alpha, beta). The position must not
// be one of the search's own scratch positions. A search that the node limit stops
// returns 0, a value that means nothing; LastSearchStats tells.
int AlphaBeta(const Position& position, int depth, int justMoved, int alpha, int beta);

// Searches each candidate move of the side 3 - justMoved, in the order given, to the
// root depth (at least 1) and reports the best one in pieceIndex and direction; among
// equal values the earliest candidate wins. The progress steps once per candidate.
// Returns the best value. Without a candidate that TryMove accepts the outputs stay at
// the mover's last live slot and direction 1.
//
// When the node limit stops the search, no further candidate is searched or stepped;
// the outputs name the best candidate whose search was complete, or, when none raised
// the value above -kScoreInfinity, the candidate whose search was stopped, which is a
// legal move; the value returned is the best complete one.
int SearchRoot(ComputerPlayerView& view, const Position& position, int depth, int justMoved,
               std::span<const MoveCandidate> candidates, int& pieceIndex, int& direction);

}  // namespace loa
