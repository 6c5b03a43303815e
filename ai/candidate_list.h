#pragma once

#include "ai/move_candidate.h"
#include "engine/move_rules.h"
#include "engine/position.h"

namespace loa {

// The computer's legal moves at the start of its turn, and the count of the opponent's
// moves that, with them, sets the search depth.
struct CandidateList {
  MoveCandidate candidates[kMaxCandidates];
  int count = 0;
  int opponentMoves = 0;
  bool immediateWin = false;  // the last candidate connects the mover; the list stops there
};

// Tries every move of the mover, from its last live slot down and directions 1 to 9, on
// work, which must start as a copy of current. After each slot and direction the
// opponent's move with the same slot number is tried too: its count is an estimate for
// the depth, so it runs over the mover's slot numbers, leaving out the opponent's higher
// slots and taking in its stale ones. A move that connects the mover ends the list at
// once, with work holding the position after it; otherwise work ends equal to current.
CandidateList ListCandidates(const Position& current, Position& work, int mover,
                             const CaptureValues& captureValues);

}  // namespace loa
