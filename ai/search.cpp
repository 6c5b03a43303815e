#include "ai/search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <type_traits>
#include <vector>

#include "engine/connection.h"
#include "engine/move_rules.h"
#include "engine/square_set.h"

namespace loa {

namespace {

using Context = AlphaBetaSearch::Context;

// Counts the node; false when the node limit is reached, which stops the search.
bool EnterNode(Context& context) {
  if (context.nodes == context.limit) {
    context.stopped = true;
    return false;
  }
  ++context.nodes;
  return true;
}

// A whole-record copy in 16-byte pieces. The compiler copies a record of this size with
// a string instruction, whose start-up cost would be paid at every accepted move.
void CopyPosition(Position& to, const Position& from) {
  static_assert(std::is_trivially_copyable_v<Position>);
  constexpr std::size_t kPiece = 16;
  constexpr std::size_t kWhole = sizeof(Position) / kPiece * kPiece;
  auto* target = reinterpret_cast<unsigned char*>(&to);
  const auto* source = reinterpret_cast<const unsigned char*>(&from);
#pragma GCC unroll 32
  for (std::size_t offset = 0; offset < kWhole; offset += kPiece) {
    unsigned char piece[kPiece];
    std::memcpy(piece, source + offset, kPiece);
    std::memcpy(target + offset, piece, kPiece);
  }
  std::memcpy(target + kWhole, source + kWhole, sizeof(Position) - kWhole);
}

// For every square, the directions (bit d for direction d) in which a piece standing
// there can move at all. A move goes at least one square, since the moving piece counts
// on its own line, so a direction whose first step leaves the board is always rejected;
// skipping those tries changes nothing but the time. Direction 5 is never legal.
constexpr std::array<std::uint16_t, 64> InwardDirections() {
  std::array<std::uint16_t, 64> table{};
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      for (int direction = 1; direction <= 9; ++direction) {
        const Step step = DirectionStep(direction);
        const int nx = x + step.dx;
        const int ny = y + step.dy;
        const bool inward = direction != kNoDirection && nx >= 0 && nx < 8 && ny >= 0 && ny < 8;
        if (inward) table[CellIndex(x, y)] |= static_cast<std::uint16_t>(1u << direction);
      }
    }
  }
  return table;
}

constexpr std::array<std::uint16_t, 64> kInwardDirections = InwardDirections();

// A cheap first look at a connection test, made with the squares of the colour when
// they are known. A colour of two or more pieces in which one piece has no neighbour of
// its colour is not connected, and after a move or a capture the squares of a colour
// follow from those before it. Only when that finds no lone piece is IsConnected
// called, so the result is always the one IsConnected gives.
namespace lone_piece {

// The squares of the colour's live slots, or 0 (unknown) when the look cannot be
// used: a single piece is connected by itself, and a list that names a square twice is
// left to IsConnected.
std::uint64_t SquaresOf(const Position& position, int colour) {
  const int count = position.pieceCount[colour - 1];
  if (count < 2) return 0;
  std::uint64_t squares = 0;
  std::uint64_t repeated = 0;
  for (int slot = 0; slot < count; ++slot) {
    const std::uint64_t bit = SquareBit(position.pieces[colour - 1][slot]);
    repeated |= squares & bit;
    squares |= bit;
  }
  return repeated == 0 ? squares : 0;
}

// The squares after a live piece moved from one square to another; unknown when the
// destination was one of the colour's squares already, which only a list out of step
// with the board allows.
std::uint64_t AfterMove(std::uint64_t squares, Square from, Square to) {
  if (squares == 0) return 0;
  const std::uint64_t moved = squares & ~SquareBit(from);
  if ((moved & SquareBit(to)) != 0) return 0;
  return moved | SquareBit(to);
}

// The squares after the piece on the square was captured; unknown when a single piece
// is left, which is connected by itself.
std::uint64_t AfterCapture(std::uint64_t squares, Square taken) {
  if ((squares & SquareBit(taken)) == 0) return 0;
  const std::uint64_t left = squares & ~SquareBit(taken);
  return std::has_single_bit(left) ? 0 : left;
}

bool HasLonePiece(std::uint64_t squares) {
  return (squares & ~Neighbours(squares)) != 0;
}

}  // namespace lone_piece

// IsConnected for the colour, whose squares are given (0 when unknown).
bool Connected(const Position& position, int colour, std::uint64_t squares) {
  if (squares != 0 && lone_piece::HasLonePiece(squares)) return false;
  return IsConnected(position, colour) != 0;
}

// The value of a leaf for its side to move, whose opponent moved into it.
int LeafValue(const Position& leaf, int justMoved, std::uint64_t movedSquares) {
  if (Connected(leaf, justMoved, movedSquares)) return -kWinScore;
  return leaf.score[Opponent(justMoved) - 1] - leaf.score[justMoved - 1];
}

// The squares of both sides at a node, as far as known (0 when unknown): the side that
// just moved and the side to move. A node learns them from its parent, which follows
// them through each move, so that they are read from the piece lists only at the root.
struct Sides {
  std::uint64_t justMoved;
  std::uint64_t mover;
};

std::uint64_t Known(std::uint64_t squares, const Position& position, int colour) {
  return squares != 0 ? squares : lone_piece::SquaresOf(position, colour);
}

int Search(Context& context, const Position& position, int depth, int justMoved, int alpha,
           int beta, Sides sides);

// The moves of a node are tried on a scratch copy of its position: TryMove leaves it
// untouched when it rejects a move, so it needs a fresh copy only after a move it
// accepted. Two copies take turns, so that the next tries read a copy written a while
// ago while the other is being rewritten: reading just-written memory stalls. The
// children of a node at depth 1 are leaves, which are valued in its loop.
template <bool kFrontier>
int SearchMoves(Context& context, const Position& position, int depth, int justMoved, int alpha,
                int beta, Sides sides) {
  const int mover = Opponent(justMoved);
  const std::uint64_t moverSquares = Known(sides.mover, position, mover);
  const std::uint64_t victimSquares = Known(sides.justMoved, position, justMoved);
  Position* fresh = &context.scratch[2 * depth];
  Position* used = &context.scratch[2 * depth + 1];
  CopyPosition(*fresh, position);
  CopyPosition(*used, position);
  for (int slot = position.pieceCount[mover - 1] - 1; slot >= 0; --slot) {
    const Square from = position.pieces[mover - 1][slot];
    for (unsigned directions = kInwardDirections[CellIndex(from.x, from.y)]; directions != 0;
         directions &= directions - 1) {
      Position& child = *fresh;
      const MoveResult result =
          TryMove(child, mover, slot, std::countr_zero(directions), context.captureValues);
      if (result == MoveResult::Illegal) continue;
      const Square to = child.pieces[mover - 1][slot];
      std::uint64_t victimAfter = victimSquares;
      if (result == MoveResult::Captured) {
        victimAfter = lone_piece::AfterCapture(victimSquares, to);
        if (Connected(child, justMoved, victimAfter)) return -(kWinScore + depth);
      }
      const std::uint64_t movedSquares = lone_piece::AfterMove(moverSquares, from, to);
      int value;
      if constexpr (kFrontier) {
        if (!EnterNode(context)) return 0;
        value = -LeafValue(child, mover, movedSquares);
      } else {
        value = -Search(context, child, depth - 1, mover, -beta, -alpha,
                         Sides{movedSquares, victimAfter});
        if (context.stopped) return 0;
      }
      if (value >= beta) return value;
      if (value > alpha) alpha = value;
      std::swap(fresh, used);
      CopyPosition(*used, position);
    }
  }
  return alpha;
}

int Search(Context& context, const Position& position, int depth, int justMoved, int alpha,
           int beta, Sides sides) {
  if (!EnterNode(context)) return 0;
  if (Connected(position, justMoved, sides.justMoved)) return -(kWinScore + depth);
  if (depth == 0) return position.score[Opponent(justMoved) - 1] - position.score[justMoved - 1];
  if (depth == 1) return SearchMoves<true>(context, position, depth, justMoved, alpha, beta, sides);
  return SearchMoves<false>(context, position, depth, justMoved, alpha, beta, sides);
}

}  // namespace

// Two scratch positions per remaining depth d, at 2d and 2d + 1: a node at depth d
// builds its children in its own two, and its children use only those of lower depths.
void AlphaBetaSearch::Prepare(int depth, const CaptureValues& captureValues) {
  if (static_cast<int>(context_.scratch.size()) <= 2 * depth + 1)
    context_.scratch.resize(2 * depth + 2);
  context_.nodes = 0;
  context_.stopped = false;
  context_.captureValues = captureValues;
}

int AlphaBetaSearch::AlphaBeta(const Position& position, int depth, int justMoved, int alpha,
                               int beta, const CaptureValues& captureValues) {
  depth = std::max(depth, 0);
  Prepare(depth, captureValues);
  return Search(context_, position, depth, justMoved, alpha, beta, Sides{0, 0});
}

// When the node limit stops the search, the best candidate whose search was complete is
// kept; when none raised the value, the candidate whose search was stopped is taken, as
// every candidate the search reaches is a legal move.
RootChoice AlphaBetaSearch::SearchRoot(SearchProgress& progress, const Position& position,
                                       int depth, int justMoved,
                                       std::span<const MoveCandidate> candidates,
                                       const CaptureValues& captureValues) {
  const int mover = Opponent(justMoved);
  RootChoice choice{-kScoreInfinity, position.pieceCount[mover - 1] - 1, 1};
  bool chosen = false;
  depth = std::max(depth, 1);
  Prepare(depth, captureValues);
  progress.CandidatesToSearch(static_cast<int>(candidates.size()));
  Position& child = context_.scratch[2 * depth];
  for (const MoveCandidate& candidate : candidates) {
    progress.CandidateStarted();
    CopyPosition(child, position);
    if (TryMove(child, mover, candidate.pieceIndex, candidate.direction, captureValues) ==
        MoveResult::Illegal)
      continue;
    const int value =
        -Search(context_, child, depth - 1, mover, -kScoreInfinity, -choice.value, Sides{0, 0});
    if (context_.stopped) {
      if (!chosen) choice = RootChoice{choice.value, candidate.pieceIndex, candidate.direction};
      return choice;
    }
    if (value <= choice.value) continue;
    choice = RootChoice{value, candidate.pieceIndex, candidate.direction};
    chosen = true;
    if (value >= kScoreInfinity) return choice;
  }
  return choice;
}

}  // namespace loa
