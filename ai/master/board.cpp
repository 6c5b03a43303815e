#include "ai/master/board.h"

#include "ai/master/node_functions.h"

namespace loa::master {

using squares::kKeys;

Board::Board(const squares::Placement& placement)
    : pieces_{placement.pieces[0], placement.pieces[1]},
      key_(squares::KeyOf(placement)),
      toMove_(placement.toMove) {}

void Board::GenerateMoves(MoveList& list) const {
  ForThisProcessor().generateMoves(Own(), Enemy(), list);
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

bool Board::HasConnectingMove() const {
  return ForThisProcessor().hasConnectingMove(Own(), Enemy());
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
