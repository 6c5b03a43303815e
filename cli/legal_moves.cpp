#include "cli/legal_moves.h"

#include <algorithm>

#include "engine/move_rules.h"

namespace loa::cli {

namespace {

// Which squares a move joins is all that counts here, not what captures are worth.
constexpr CaptureValues kCellsOnly = {0, 0};

void AddMovesOfSlot(const Position& position, int player, int slot,
                    std::vector<notation::Move>& moves) {
  const Square from = position.pieces[player - 1][slot];
  for (int direction = kUpRight; direction <= kDownLeft; ++direction) {
    if (direction == kNoDirection) continue;
    Position trial = position;
    const MoveResult result = TryMove(trial, player, slot, direction, kCellsOnly);
    if (!IsAccepted(result)) continue;
    const Square to = MoveTarget(position, from.x, from.y, direction);
    moves.push_back(notation::Move{from, to, result == MoveResult::Captured});
  }
}

}  // namespace

std::vector<notation::Move> LegalMoves(const Position& position, Colour colour) {
  const int player = PlayerNumber(colour);
  std::vector<notation::Move> moves;
  for (int slot = 0; slot < position.pieceCount[IndexOf(colour)]; ++slot) {
    AddMovesOfSlot(position, player, slot, moves);
  }
  std::sort(moves.begin(), moves.end(), [](const notation::Move& a, const notation::Move& b) {
    return notation::MoveText(a) < notation::MoveText(b);
  });
  return moves;
}

}  // namespace loa::cli
