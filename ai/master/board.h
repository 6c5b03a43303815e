#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "engine/colour.h"
#include "engine/position.h"
#include "engine/square_set.h"

namespace loa::master {

// A set of squares, bit i standing for the square of CellIndex i (x * 8 + y), the
// engine's own cell numbering: a column is one byte of the set.
using SquareSet = std::uint64_t;

constexpr SquareSet BitOf(int square) {
  return SquareSet{1} << square;
}

// The number of squares in a set. Without the popcount instruction (the portable x86
// build) the compiler would call a library function for std::popcount; the arithmetic
// below is several times faster than that call.
constexpr int CountOf(SquareSet set) {
#if defined(__POPCNT__) || !(defined(__x86_64__) || defined(__i386__))
  return std::popcount(set);
#else
  set = set - ((set >> 1) & 0x5555555555555555ULL);
  set = (set & 0x3333333333333333ULL) + ((set >> 2) & 0x3333333333333333ULL);
  set = (set + (set >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<int>((set * 0x0101010101010101ULL) >> 56);
#endif
}

// A move of the piece on `from` to `to`, both cell indices. The default value is no move.
struct Move {
  std::uint8_t from = 0;
  std::uint8_t to = 0;

  constexpr bool IsNone() const { return from == to; }
  friend constexpr bool operator==(Move, Move) = default;
};

// Moves of one position: a piece has at most eight, a colour at most sixteen pieces.
struct MoveList {
  std::array<Move, 128> moves;
  int count = 0;

  const Move* begin() const { return moves.data(); }
  const Move* end() const { return moves.data() + count; }
};

// The squares the piece on `from`, one of `own`, may move to with `enemy` the other
// colour's pieces; it serves either colour, whoever is to move.
SquareSet TargetsOf(SquareSet own, SquareSet enemy, int from);

// The Zobrist number of a piece of a colour (0 white, 1 black) on a square, and that of
// black to move.
std::uint64_t PieceKey(int colour, int square);
std::uint64_t BlackToMoveKey();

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

  // The position's cells (the piece lists are not read), with `toMove` to move; of a
  // colour's pieces only the first sixteen in cell order, as SetupPosition keeps them.
  static Board FromPosition(const Position& position, Colour toMove);
  // A full engine record of the same cells, set up as a new game would be; the side to
  // move is SideToMove().
  Position ToPosition() const;

  Colour SideToMove() const { return toMove_ == 0 ? Colour::White : Colour::Black; }
  SquareSet Pieces(Colour colour) const { return pieces_[IndexOf(colour)]; }
  SquareSet Own() const { return pieces_[toMove_]; }
  SquareSet Enemy() const { return pieces_[toMove_ ^ 1]; }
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
    toMove_ ^= 1;
    key_ ^= BlackToMoveKey();
  }

  // The colour that has won once `lastMover` has moved into this position, as the game
  // decides it (WinnerAfterMove): the mover first, so a move that connects both colours
  // wins for the mover.
  std::optional<Colour> WinnerAfterMove(Colour lastMover) const;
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
  int toMove_ = 0;  // 0 white, 1 black
};

// The group of the set that holds the set's lowest square (none of an empty set).
inline SquareSet FirstGroup(SquareSet set) {
  SquareSet group = set & (~set + 1);
  for (;;) {
    const SquareSet grown = (group | Neighbours(group)) & set;
    if (grown == group) return group;
    group = grown;
  }
}

// True when the pieces of the set form one group through the eight neighbouring squares;
// a single piece is connected, an empty set is not.
bool IsConnected(SquareSet set);

// The number of groups the pieces of the set form.
int GroupCount(SquareSet set);

// The number of move sequences of the given length, a colour that has won playing on
// like any other (so it equals the engine's count).
std::uint64_t Perft(Board& board, int depth);

}  // namespace loa::master
