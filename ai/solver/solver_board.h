#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ai/squares/placement.h"
#include "ai/squares/search_move.h"
#include "ai/squares/square_set.h"
#include "engine/colour.h"

namespace loa::solver {

// The board the proof search walks. Most of a solve is spent judging new positions, and
// judging one means counting its moves, so the board keeps the number of pieces on each
// of its 46 lines (8 columns, 8 rows, 15 diagonals each way) up to date move by move: a
// move's length is then one load instead of a count over the line. A stack of copies (a
// state is as cheap to copy as a move is to make) takes moves back without a record. The
// key is that of squares::KeyOf.
class SolverBoard {
 public:
  using Move = squares::Move;
  using SquareSet = squares::SquareSet;
  static constexpr int kMaxMoves = squares::kMaxMoves;

  explicit SolverBoard(const squares::Placement& placement);

  Colour SideToMove() const { return Current().toMove == 0 ? Colour::White : Colour::Black; }
  std::uint64_t Key() const { return Current().key; }
  SquareSet Pieces(Colour colour) const { return Current().pieces[IndexOf(colour)]; }

  // The legal moves of the side to move, written to `out` (room for kMaxMoves), piece by
  // piece and target by target, both in cell order; their number.
  int Moves(Move* out) const;

  // The side to move's number of moves, whether one of them joins all its pieces into
  // one group (a move that wins at once, whatever it does to the other colour), and
  // whether one of them captures nothing; when a move joins them, the others may be
  // short of the whole truth.
  struct Survey {
    int moves = 0;
    bool connects = false;
    bool quiet = false;
  };
  Survey Look() const;
  // Whether the side not to move could join its pieces in one move, were it its turn.
  bool Threatens() const;

  void Play(Move move);
  void Undo() { stack_.pop_back(); }

  std::optional<Colour> Winner(Colour lastMover) const;

 private:
  struct State {
    SquareSet pieces[2];  // white, black
    std::uint64_t key;
    std::uint8_t toMove;  // 0 white, 1 black
    // Pieces of both colours on each line, indexed as LineIndex numbers them.
    std::uint8_t lineCount[46];
  };

  const State& Current() const { return stack_.back(); }

  std::vector<State> stack_;
};

}  // namespace loa::solver
