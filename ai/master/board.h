#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "ai/squares/keys.h"
#include "ai/squares/lines.h"
#include "ai/squares/placement.h"
#include "ai/squares/popcount.h"
#include "ai/squares/search_move.h"
#include "ai/squares/square_set.h"
#include "engine/colour.h"
#include "engine/position.h"

namespace loa::master {

using squares::BitOf;
using squares::CountOf;
using squares::FirstGroup;
using squares::GroupCount;
using squares::IsConnected;
using squares::Move;
using squares::SquareSet;

// Moves of one position, at most squares::kMaxMoves.
struct MoveList {
  std::array<Move, squares::kMaxMoves> moves;
  int count = 0;

  const Move* begin() const { return moves.data(); }
  const Move* end() const { return moves.data() + count; }
};

// The squares the piece on `from`, one of `own`, may move to with `enemy` the other
// colour's pieces; it serves either colour, whoever is to move. The lines' pieces are
// counted as squares::CountWith<kPopcount> counts.
template <bool kPopcount>
[[gnu::always_inline]] inline SquareSet TargetsWith(SquareSet own, SquareSet enemy, int from) {
  const SquareSet occupied = own | enemy;
  // Opposite directions share a line, hence a length.
  int length[4];
  for (int k = 0; k < 4; ++k)
    length[k] = squares::CountWith<kPopcount>(occupied & squares::kLineTables.line[k][from]);
  return squares::TargetsAlong(length, own, enemy, from);
}

inline SquareSet TargetsOf(SquareSet own, SquareSet enemy, int from) {
  return TargetsWith<false>(own, enemy, from);
}

// Every legal move of the pieces `own`, piece by piece and target by target, both in
// cell order.
template <bool kPopcount>
[[gnu::always_inline]] inline void GenerateMovesWith(SquareSet own, SquareSet enemy,
                                                     MoveList& list) {
  int count = 0;
  for (SquareSet rest = own; rest != 0; rest &= rest - 1) {
    const int from = std::countr_zero(rest);
    for (SquareSet to = TargetsWith<kPopcount>(own, enemy, from); to != 0; to &= to - 1) {
      list.moves[count++] =
          Move{static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(std::countr_zero(to))};
    }
  }
  list.count = count;
}

// True when the pieces `own` have a move that joins them into one group: the moved piece
// joins the others when it lands next to every group that they form without it. Those are
// the groups other than its own, met by every such piece alike, and the parts its own
// group falls into without it, which only a target next to the former needs.
template <bool kPopcount>
[[gnu::always_inline]] inline bool HasConnectingMoveWith(SquareSet own, SquareSet enemy) {
  // A square touches at most eight groups.
  constexpr int kMostGroups = 9;
  SquareSet groups[kMostGroups];
  int count = 0;
  for (SquareSet rest = own; rest != 0; rest &= ~groups[count++]) {
    if (count == kMostGroups) return false;
    groups[count] = FirstGroup(rest);
  }
  for (int g = 0; g < count; ++g) {
    SquareSet nextToOthers = ~SquareSet{0};
    for (int h = 0; h < count; ++h)
      if (h != g) nextToOthers &= Neighbours(groups[h]);
    for (SquareSet rest = nextToOthers != 0 ? groups[g] : 0; rest != 0; rest &= rest - 1) {
      const int from = std::countr_zero(rest);
      const SquareSet targets = TargetsWith<kPopcount>(own, enemy, from) & nextToOthers;
      if (targets != 0 && (targets & squares::NextToEveryGroup(groups[g] & ~BitOf(from))) != 0)
        return true;
    }
  }
  return false;
}

// What Make needs to take a move back.
struct Undo {
  bool captured;
};

// A position for the Master search: one square set per colour, the side to move and a
// Zobrist key kept up to date by Make and Unmake. The line counts that give a move its
// length are popcounts of the occupied set on the line, so the record stays at 32 bytes
// and a copy is as cheap as Make.
class Board {
 public:
  Board() = default;

  explicit Board(const squares::Placement& placement);
  // The position's pieces as squares::PlacementOf takes them, with `toMove` to move.
  static Board FromPosition(const Position& position, Colour toMove) {
    return Board(squares::PlacementOf(position, toMove));
  }
  // A full engine record of the same cells, set up as a new game would be; the side to
  // move is SideToMove().
  Position ToPosition() const { return squares::PositionOf(ToPlacement()); }
  squares::Placement ToPlacement() const { return {{pieces_[0], pieces_[1]}, toMove_}; }

  Colour SideToMove() const { return toMove_; }
  SquareSet Pieces(Colour colour) const { return pieces_[IndexOf(colour)]; }
  SquareSet Own() const { return pieces_[IndexOf(toMove_)]; }
  SquareSet Enemy() const { return pieces_[IndexOf(toMove_) ^ 1]; }
  SquareSet Occupied() const { return pieces_[0] | pieces_[1]; }
  std::uint64_t Key() const { return key_; }

  // The squares the piece on `from` may move to; `from` must hold a piece of the side
  // to move.
  SquareSet Targets(int from) const { return TargetsOf(Own(), Enemy(), from); }
  // Every legal move of the side to move, piece by piece and target by target, both in
  // cell order.
  void GenerateMoves(MoveList& list) const;
  // True when the move is one of GenerateMoves' moves (for table moves of another
  // position that shares the key).
  bool IsLegal(Move move) const;
  bool IsCapture(Move move) const { return (Enemy() & BitOf(move.to)) != 0; }

  // Plays a legal move and passes the turn.
  Undo Make(Move move);
  // Takes back the move that Make played, given what Make returned.
  void Unmake(Move move, Undo undo);
  // Passes the turn without a move (for the search's null move; the rules have none).
  void Pass() {
    toMove_ = Opponent(toMove_);
    key_ ^= squares::kKeys.blackToMove;
  }

  // The colour that has won once `lastMover` has moved into this position, as the game
  // decides it (WinnerAfterMove): the mover first, so a move that connects both colours
  // wins for the mover.
  std::optional<Colour> WinnerAfterMove(Colour lastMover) const {
    return squares::WinnerAfterMove(Pieces(lastMover), Pieces(Opponent(lastMover)), lastMover);
  }
  // True when the side to move has a move that joins all its pieces into one group.
  bool HasConnectingMove() const;
  // The winner after the move just played, the side not to move having played it.
  std::optional<Colour> WinnerAfterLastMove() const {
    return WinnerAfterMove(Opponent(SideToMove()));
  }

  friend bool operator==(const Board&, const Board&) = default;

 private:
  SquareSet pieces_[2] = {0, 0};  // white, black
  std::uint64_t key_ = 0;
  Colour toMove_ = Colour::White;
};

// The number of move sequences of the given length, a colour that has won playing on
// like any other (so it equals the engine's count).
std::uint64_t Perft(Board& board, int depth);

}  // namespace loa::master
