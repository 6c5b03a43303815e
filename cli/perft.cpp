#include "cli/perft.h"

#include "engine/move_rules.h"

namespace loa::cli {

namespace {

// Counting moves looks at no score.
constexpr CaptureValues kNoCaptureValues = {0, 0};

}  // namespace

// TryMove leaves the position untouched when it refuses a move, so the trial copy is
// made anew only after a move that was played on it. The last ply counts its moves
// without a call per move: most of the work of a count lies there.
std::uint64_t CountMoveSequences(const Position& position, int sideToMove, int depth) {
  if (depth <= 0) return 1;
  const int player = sideToMove + 1;
  std::uint64_t count = 0;
  Position trial = position;
  for (int slot = 0; slot < position.pieceCount[player - 1]; ++slot) {
    for (int direction = kUpRight; direction <= kDownLeft; ++direction) {
      if (direction == kNoDirection) continue;
      if (TryMove(trial, player, slot, direction, kNoCaptureValues) == MoveResult::Illegal)
        continue;
      count += depth == 1 ? 1 : CountMoveSequences(trial, 1 - sideToMove, depth - 1);
      trial = position;
    }
  }
  return count;
}

}  // namespace loa::cli
