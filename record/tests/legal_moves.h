#pragma once

#include <utility>
#include <vector>

#include "engine/move_rules.h"
#include "engine/position.h"
#include "record/notation.h"

namespace loa::testing {

// Every legal move of the colour from the layout, in slot and direction order as TryMove
// finds them, each with the board it leads to.
inline std::vector<std::pair<notation::Move, Layout>> LegalMoves(const Layout& layout, int player) {
  Position start{};
  SetupPosition(start, layout);
  std::vector<std::pair<notation::Move, Layout>> moves;
  for (int slot = 0; slot < start.pieceCount[player - 1]; ++slot) {
    for (int direction = kUpRight; direction <= kDownLeft; ++direction) {
      Position trial = start;
      if (direction == kNoDirection ||
          TryMove(trial, player, slot, direction, CaptureValues{0, 0}) == MoveResult::Illegal)
        continue;
      const Square from = start.pieces[player - 1][slot];
      const Square to = MoveTarget(start, from.x, from.y, direction);
      const bool captures =
          trial.pieceCount[Opponent(player) - 1] < start.pieceCount[Opponent(player) - 1];
      const Square toSquare{static_cast<std::int8_t>(to.x), static_cast<std::int8_t>(to.y)};
      moves.push_back({notation::Move{from, toSquare, captures}, LayoutOf(trial)});
    }
  }
  return moves;
}

}  // namespace loa::testing
