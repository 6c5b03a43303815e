#include "ai/master/board.h"

#include <bit>

#include "ai/squares/lines.h"

namespace loa::master {

using squares::kKeys;
using squares::kLineTables;

Board::Board(const squares::Placement& placement)
    : pieces_{placement.pieces[0], placement.pieces[1]},
      key_(squares::KeyOf(placement)),
      toMove_(placement.toMove) {}

SquareSet TargetsOf(SquareSet own, SquareSet enemy, int from) {
  const SquareSet occupied = own | enemy;
  // Opposite directions share a line, hence a length.
  int length[4];
  for (int k = 0; k < 4; ++k) length[k] = CountOf(occupied & kLineTables.line[k][from]);
  return squares::TargetsAlong(length, own, enemy, from);
}

void Board::GenerateMoves(MoveList& list) const {
  const SquareSet own = Own();
  const SquareSet enemy = Enemy();
  int count = 0;
  for (SquareSet rest = own; rest != 0; rest &= rest - 1) {
    const int from = std::countr_zero(rest);
    for (SquareSet to = TargetsOf(own, enemy, from); to != 0; to &= to - 1) {
      list.moves[count++] =
          Move{static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(std::countr_zero(to))};
    }
  }
  list.count = count;
}

bool Board::IsLegal(Move move) const {
  if (move.from >= 64 || move.to >= 64 || (Own() & BitOf(move.from)) == 0) return false;
  return (Targets(move.from) & BitOf(move.to)) != 0;
}

Undo Board::Make(Move move) {
  const int us = IndexOf(toMove_);
  const int them = us ^ 1;
  const SquareSet toBit = BitOf(move.to);
  const bool captured = (pieces_[them] & toBit) != 0;
  pieces_[us] ^= BitOf(move.from) | toBit;
  key_ ^= kKeys.piece[us][move.from] ^ kKeys.piece[us][move.to] ^ kKeys.blackToMove;
  if (captured) {
    pieces_[them] ^= toBit;
    key_ ^= kKeys.piece[them][move.to];
  }
  toMove_ = Opponent(toMove_);
  return Undo{captured};
}

void Board::Unmake(Move move, Undo undo) {
  const int them = IndexOf(toMove_);
  const int us = them ^ 1;
  const SquareSet toBit = BitOf(move.to);
  pieces_[us] ^= BitOf(move.from) | toBit;
  key_ ^= kKeys.piece[us][move.from] ^ kKeys.piece[us][move.to] ^ kKeys.blackToMove;
  if (undo.captured) {
    pieces_[them] ^= toBit;
    key_ ^= kKeys.piece[them][move.to];
  }
  toMove_ = Opponent(toMove_);
}

// The moved piece joins the others when it lands next to every group that they form
// without it.
bool Board::HasConnectingMove() const {
  const SquareSet own = Own();
  const SquareSet enemy = Enemy();
  // A square touches at most eight groups.
  if (GroupCount(own) > 9) return false;
  for (SquareSet rest = own; rest != 0; rest &= rest - 1) {
    const int from = std::countr_zero(rest);
    const SquareSet joining = squares::NextToEveryGroup(own & ~BitOf(from));
    if ((TargetsOf(own, enemy, from) & joining) != 0) return true;
  }
  return false;
}

std::uint64_t Perft(Board& board, int depth) {
  if (depth <= 0) return 1;
  MoveList list;
  board.GenerateMoves(list);
  if (depth == 1) return static_cast<std::uint64_t>(list.count);
  std::uint64_t count = 0;
  for (const Move move : list) {
    const Undo undo = board.Make(move);
    count += Perft(board, depth - 1);
    board.Unmake(move, undo);
  }
  return count;
}

}  // namespace loa::master
