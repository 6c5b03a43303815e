#include "ai/move_choice.h"

#include <span>

#include "ai/candidate_list.h"
#include "ai/candidate_order.h"
#include "ai/search.h"
#include "ai/search_depth.h"

namespace loa {

namespace {

void ResetProgress(ComputerPlayerView& view, const Position& position, int mover) {
  view.SetProgressPosition(0);
  view.SetProgressStep(1);
  view.SetProgressRange(9 * position.pieceCount[mover - 1]);
}

void AnnounceWin(ComputerPlayerView& view, int mover) {
  view.AnnounceWinner(mover == kWhite ? "white is the winner" : "black is the winner");
}

// Orders the candidates and searches them to the depth the level allows; the move found
// goes into the choice.
void SearchCandidates(ComputerPlayerView& view, GameState& state, const CandidateList& list,
                      MoveChoice& choice) {
  const int depth = ChooseDepth(list.count, list.opponentMoves, state.level);
  state.searchDepth = depth;
  MoveCandidate ordered[kMaxCandidates];
  if (list.count > 0) OrderCandidates(std::span(list.candidates, list.count), ordered);
  SearchRoot(view, choice.workPosition, depth, Opponent(choice.mover),
             std::span<const MoveCandidate>(ordered, list.count), choice.pieceIndex,
             choice.direction);
}

}  // namespace

// The turn passes before anything else, so the search runs for the side that was to
// move with the new side to move as the side that just moved.
MoveChoice ChooseMove(ComputerPlayerView& view, GameState& state) {
  const int mover = state.sideToMove + 1;
  state.sideToMove = 1 - state.sideToMove;
  ResetProgress(view, state.position, mover);

  MoveChoice choice{mover, 0, 0, false, state.position};
  const CandidateList list = ListCandidates(state.position, choice.workPosition, mover);
  if (list.immediateWin) {
    AnnounceWin(view, mover);
    const MoveCandidate& win = list.candidates[list.count - 1];
    choice.pieceIndex = win.pieceIndex;
    choice.direction = win.direction;
    choice.immediateWin = true;
    return choice;
  }
  SearchCandidates(view, state, list, choice);
  return choice;
}

}  // namespace loa
