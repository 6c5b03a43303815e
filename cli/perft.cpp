#include "cli/perft.h"

#include "engine/legal_moves.h"

namespace loa::cli {

// The last ply counts its moves without playing them: most of the work of a count lies
// there.
std::uint64_t CountMoveSequences(const Position& position, Colour sideToMove, int depth) {
  if (depth <= 0) return 1;
  const MoveList moves = LegalMoves(position, sideToMove);
  if (depth == 1) return static_cast<std::uint64_t>(moves.size());
  std::uint64_t count = 0;
  for (const Move& move : moves) {
    Position child = position;
    Play(child, move, kCellsOnly);
    count += CountMoveSequences(child, Opponent(sideToMove), depth - 1);
  }
  return count;
}

}  // namespace loa::cli
