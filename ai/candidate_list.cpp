#include "ai/candidate_list.h"

#include "engine/connection.h"
#include "engine/move_rules.h"

namespace loa {

namespace {

// Returns true when the move connected the mover; work then holds the position after it.
// Every other accepted try is undone by a fresh copy, and a rejected one changes nothing.
bool TryMoverMove(const Position& current, Position& work, int mover, int slot, int direction,
                  const CaptureValues& captureValues, CandidateList& list) {
  if (!IsAccepted(TryMove(work, mover, slot, direction, captureValues))) return false;
  const int gain = work.score[mover - 1] - work.score[Opponent(mover) - 1];
  list.candidates[list.count++] = MoveCandidate{slot, direction, gain};
  if (IsConnected(work, mover)) return true;
  work = current;
  return false;
}

void TryOpponentMove(const Position& current, Position& work, int opponent, int slot, int direction,
                     const CaptureValues& captureValues, CandidateList& list) {
  if (!IsAccepted(TryMove(work, opponent, slot, direction, captureValues))) return;
  ++list.opponentMoves;
  work = current;
}

}  // namespace

CandidateList ListCandidates(const Position& current, Position& work, int mover,
                             const CaptureValues& captureValues) {
  CandidateList list;
  for (int slot = current.pieceCount[mover - 1] - 1; slot >= 0; --slot) {
    for (int direction = 1; direction <= 9; ++direction) {
      if (TryMoverMove(current, work, mover, slot, direction, captureValues, list)) {
        list.immediateWin = true;
        return list;
      }
      TryOpponentMove(current, work, Opponent(mover), slot, direction, captureValues, list);
    }
  }
  return list;
}

}  // namespace loa
