#include "ai/squares/search_move.h"

#include <optional>

#include "ai/squares/placement.h"
#include "engine/legal_moves.h"

namespace loa::squares {

std::vector<loa::Move> EngineMoves(Position position, Colour mover, std::span<const Move> line) {
  std::vector<loa::Move> moves;
  for (const Move step : line) {
    const std::optional<loa::Move> move =
        FindMove(position, mover, SquareOfCell(step.from), SquareOfCell(step.to));
    if (!move) break;
    Play(position, *move, kCellsOnly);
    moves.push_back(*move);
    mover = Opponent(mover);
  }
  return moves;
}

}  // namespace loa::squares
