#include "ai/move_choice.h"

#include <span>

#include "ai/candidate_order.h"
#include "ai/search.h"
#include "ai/search_depth.h"
#include "engine/connection.h"
#include "engine/move_rules.h"

namespace loa {

namespace {

bool Accepted(int result) { return result == Moved || result == Captured; }

// The mover's legal moves and the opponent's move count, tried over the same slot
// numbers from the mover's last live slot down. The opponent's count is an estimate for
// the depth: it leaves out the opponent's slots beyond the mover's count and includes
// its stale slots below it. Every try starts from the current position, because a
// rejected try changes nothing and an accepted one is undone by a fresh copy.
struct MoveList {
  MoveCandidate candidates[kMaxCandidates];
  int count = 0;
  int opponentMoves = 0;
  bool immediateWin = false;
  int winSlot = 0;
  int winDirection = 0;
};

// Returns true when the mover's try connected the mover: the work position then holds
// the position after that move.
bool TryMoverMove(const Position& current, Position& work, int mover, int slot, int direction,
                  MoveList& list) {
  if (!Accepted(TryMove(work, mover, slot, direction))) return false;
  const int gain = work.score[mover - 1] - work.score[Opponent(mover) - 1];
  list.candidates[list.count++] = MoveCandidate{slot, direction, gain};
  if (IsConnected(work, mover)) return true;
  work = current;
  return false;
}

void TryOpponentMove(const Position& current, Position& work, int opponent, int slot,
                     int direction, MoveList& list) {
  if (!Accepted(TryMove(work, opponent, slot, direction))) return;
  ++list.opponentMoves;
  work = current;
}

void ListMoves(const Position& current, Position& work, int mover, MoveList& list) {
  for (int slot = current.pieceCount[mover - 1] - 1; slot >= 0; --slot) {
    for (int direction = 1; direction <= 9; ++direction) {
      if (TryMoverMove(current, work, mover, slot, direction, list)) {
        list.immediateWin = true;
        list.winSlot = slot;
        list.winDirection = direction;
        return;
      }
      TryOpponentMove(current, work, Opponent(mover), slot, direction, list);
    }
  }
}

void ResetProgress(ComputerPlayerView& view, const Position& position, int mover) {
  view.SetProgressPosition(0);
  view.SetProgressStep(1);
  view.SetProgressRange(9 * position.pieceCount[mover - 1]);
}

void AnnounceWin(ComputerPlayerView& view, int mover) {
  view.AnnounceWinner(mover == kWhite ? "white is the winner" : "black is the winner");
}

}  // namespace

MoveChoice ChooseMove(ComputerPlayerView& view, GameState& state) {
  const int mover = state.sideToMove + 1;
  state.sideToMove = 1 - state.sideToMove;
  ResetProgress(view, state.position, mover);

  MoveChoice choice{mover, 0, 0, false, state.position};
  MoveList list;
  ListMoves(state.position, choice.workPosition, mover, list);
  if (list.immediateWin) {
    AnnounceWin(view, mover);
    choice.pieceIndex = list.winSlot;
    choice.direction = list.winDirection;
    choice.immediateWin = true;
    return choice;
  }

  const int depth = ChooseDepth(list.count, list.opponentMoves, state.level);
  state.searchDepth = depth;
  const std::span<const MoveCandidate> candidates(list.candidates, list.count);
  MoveCandidate ordered[kMaxCandidates];
  if (list.count > 0) OrderCandidates(candidates, ordered);
  SearchRoot(view, choice.workPosition, depth, Opponent(mover),
             std::span<const MoveCandidate>(ordered, list.count), choice.pieceIndex,
             choice.direction);
  return choice;
}

}  // namespace loa
