#pragma once

namespace loa {

inline constexpr int kMaxSearchDepth = 1000;

// The search depth for the level from the computer's candidate count and the count of
// the opponent's moves: the number of plies whose estimated tree size (the two counts
// multiplied in turn) stays within 6 * 34^level, at least the level and at most 1000.
int ChooseDepth(int candidateCount, int opponentMoves, int level);

}  // namespace loa
