// Compiled twice: once for every processor and once with the popcount instruction
// (LOA_CORE_BUILD names the build). Everything here stays inside the build's own
// namespace, and the counts use the compiler's builtin rather than a shared inline
// function, so that no instruction of one build can reach the other.
#include "ai/search_core.h"

#include <cstdint>

#include "ai/line_tables.h"
#include "ai/search_values.h"
#include "engine/square_set.h"

namespace loa::core::LOA_CORE_BUILD {

namespace {

using lines::kOffBoard;
using lines::kTables;

constexpr int kDirections[8] = {1, 2, 3, 4, 6, 7, 8, 9};

inline int CountOf(std::uint64_t set) {
  return __builtin_popcountll(set);
}

inline std::uint64_t Bit(int square) {
  return std::uint64_t{1} << square;
}

// The squares of a colour of `count` pieces form one group (the count decides for
// none and one piece). A lone piece, the common case, is found before any flood fill.
inline bool Joined(std::uint64_t squares, int count) {
  if (count <= 1) return count == 1;
  if ((squares & ~Neighbours(squares)) != 0) return false;
  std::uint64_t group = squares & (0 - squares);
  for (;;) {
    const std::uint64_t grown = (group | Neighbours(group)) & squares;
    if (grown == group) return group == squares;
    group = grown;
  }
}

inline bool Joined(const SearchBoard& board, int side) {
  return Joined(board.pieces[side], board.count[side]);
}

// The legal moves of one piece: bit i of the mask for the direction kDirections[i],
// found for all eight directions at once without a branch, and where each lands, in
// byte i of `to`; both stay in registers.
struct PieceMoves {
  unsigned mask;
  std::uint64_t to;

  int To(int i) const { return static_cast<int>((to >> (8 * i)) & 0xFF); }
};

inline PieceMoves MovesOf(int from, std::uint64_t own, std::uint64_t enemy) {
  const std::uint64_t occupied = own | enemy;
  const int lengths[4] = {CountOf(occupied & kTables.line[lines::kColumn][from]),
                          CountOf(occupied & kTables.line[lines::kRow][from]),
                          CountOf(occupied & kTables.line[lines::kSumDiagonal][from]),
                          CountOf(occupied & kTables.line[lines::kDiffDiagonal][from])};
  PieceMoves moves{0, 0};
#pragma GCC unroll 8
  for (int i = 0; i < 8; ++i) {
    const int direction = kDirections[i];
    const int to = kTables.reach[direction][from][lengths[lines::KindOf(direction)]];
    const std::uint64_t toBit = kTables.bit[to];
    const std::uint64_t between = kTables.ray[direction][from] ^ kTables.ray[direction][to] ^ toBit;
    const bool legal = (to != kOffBoard) & ((own & toBit) == 0) & ((enemy & between) == 0);
    moves.mask |= static_cast<unsigned>(legal) << i;
    moves.to |= static_cast<std::uint64_t>(to) << (8 * i);
  }
  return moves;
}

// Calls onPiece(from) for each live slot of the mover, last slot first, and then
// onMove(slot, from, to) for each legal move of its piece, directions in increasing
// code; stops when onMove returns false, and then returns false.
template <class OnPiece, class OnMove>
inline bool ForEachMove(const SearchBoard& board, int mover, OnPiece&& onPiece, OnMove&& onMove) {
  const std::uint64_t own = board.pieces[mover];
  const std::uint64_t enemy = board.pieces[1 - mover];
  for (int slot = board.count[mover] - 1; slot >= 0; --slot) {
    const int from = board.squares[mover][slot];
    const PieceMoves moves = MovesOf(from, own, enemy);
    if (moves.mask == 0) continue;
    onPiece(from);
    for (unsigned mask = moves.mask; mask != 0; mask &= mask - 1) {
      if (!onMove(slot, from, moves.To(__builtin_ctz(mask)))) return false;
    }
  }
  return true;
}

// The mover's piece in the slot goes from one square to another, taking an enemy piece
// there: the enemy's last live slot fills the hole.
inline void Play(SearchBoard& board, int mover, int slot, int from, int to,
                 const CaptureValues& captureValues) {
  const int enemy = 1 - mover;
  const std::uint64_t toBit = Bit(to);
  board.pieces[mover] ^= Bit(from) | toBit;
  board.score[mover] += kTables.value[mover][to] - kTables.value[mover][from];
  board.squares[mover][slot] = static_cast<std::uint8_t>(to);
  if ((board.pieces[enemy] & toBit) == 0) return;
  board.pieces[enemy] ^= toBit;
  const int last = --board.count[enemy];
  board.score[enemy] += captureValues[enemy] - kTables.value[enemy][to];
  for (int k = last; k >= 0; --k) {
    if (board.squares[enemy][k] == to) {
      board.squares[enemy][k] = board.squares[enemy][last];
      return;
    }
  }
}

// A node at remaining depth 1: its children are leaves, valued from the move itself
// without making it. A leaf is lost for its side to move when the side that moved into
// it, the mover here, is connected. Whether the mover's pieces join after a move is
// first looked at through the pieces that the moving one leaves alone.
//
// Below the top of a search, the value with which a node fails high plays no part: its
// parent negates it to a value at or below its own alpha. So there a leaf whose plain
// value already reaches beta ends the node without the connection test, which could
// only raise the value further.
template <bool kExactCut>
int Frontier(NodeCounter& counter, const SearchBoard& board, int justMoved, int alpha, int beta) {
  const int mover = 1 - justMoved;
  const std::uint64_t own = board.pieces[mover];
  const std::uint64_t victims = board.pieces[justMoved];
  const int ownCount = board.count[mover];
  const int victimCount = board.count[justMoved];
  const int captureValue = counter.captureValues[justMoved];
  const int base = board.score[mover] - board.score[justMoved];
  std::uint64_t nodes = counter.nodes;
  const std::uint64_t limit = counter.limit;
  std::uint64_t rest = 0;
  std::uint64_t loneInRest = 0;
  int fromBase = 0;
  int result = 0;
  bool done = false;
  ForEachMove(
      board, mover,
      [&](int from) {
        rest = own & ~Bit(from);
        loneInRest = rest & ~Neighbours(rest);
        fromBase = base - kTables.value[mover][from];
      },
      [&](int, int, int to) {
        const std::uint64_t toBit = Bit(to);
        int value = fromBase + kTables.value[mover][to];
        if ((victims & toBit) != 0) {
          if (Joined(victims & ~toBit, victimCount - 1)) {
            result = -(kWinScore + 1);
            done = true;
            return false;
          }
          value += kTables.value[justMoved][to] - captureValue;
        }
        if (nodes == limit) {
          counter.stopped = true;
          done = true;
          return false;
        }
        ++nodes;
        if (kExactCut || value < beta) {
          const std::uint64_t near = kTables.near[to];
          const bool joined = ownCount == 1 || ((loneInRest & ~near) == 0 && (near & rest) != 0 &&
                                                Joined(rest | toBit, ownCount));
          if (joined) value = kWinScore;
        }
        if (value >= beta) {
          result = value;
          done = true;
          return false;
        }
        if (value > alpha) alpha = value;
        return true;
      });
  counter.nodes = nodes;
  return done ? result : alpha;
}

int Node(NodeCounter& counter, const SearchBoard& board, int depth, int justMoved, int alpha,
         int beta) {
  if (!counter.Enter()) return 0;
  if (Joined(board, justMoved)) return -(kWinScore + depth);
  const int mover = 1 - justMoved;
  if (depth == 0) return board.score[mover] - board.score[justMoved];
  if (depth == 1) return Frontier<false>(counter, board, justMoved, alpha, beta);
  if (counter.Cancelled()) return 0;
  int result = 0;
  bool done = false;
  ForEachMove(
      board, mover, [](int) {},
      [&](int slot, int from, int to) {
        SearchBoard child = board;
        Play(child, mover, slot, from, to, counter.captureValues);
        if (child.count[justMoved] != board.count[justMoved] && Joined(child, justMoved)) {
          result = -(kWinScore + depth);
          done = true;
          return false;
        }
        const int value = -Node(counter, child, depth - 1, mover, -beta, -alpha);
        if (counter.stopped || value >= beta) {
          result = counter.stopped ? 0 : value;
          done = true;
          return false;
        }
        if (value > alpha) alpha = value;
        return true;
      });
  return done ? result : alpha;
}

int Search(NodeCounter& counter, const SearchBoard& board, int depth, int justMoved, int alpha,
           int beta) {
  if (depth != 1) return Node(counter, board, depth, justMoved - 1, alpha, beta);
  if (!counter.Enter()) return 0;
  if (Joined(board, justMoved - 1)) return -(kWinScore + 1);
  return Frontier<true>(counter, board, justMoved - 1, alpha, beta);
}

bool Connected(const SearchBoard& board, int colour) {
  return Joined(board, colour - 1);
}

void Expand(const SearchBoard& board, int justMoved, const CaptureValues& captureValues,
            Children& children) {
  const int mover = 2 - justMoved;
  children.count = 0;
  children.lostAtEnd = false;
  ForEachMove(
      board, mover, [](int) {},
      [&](int slot, int from, int to) {
        SearchBoard& child = children.boards[children.count];
        child = board;
        Play(child, mover, slot, from, to, captureValues);
        if (child.count[1 - mover] != board.count[1 - mover] && Joined(child, 1 - mover)) {
          children.lostAtEnd = true;
          return false;
        }
        ++children.count;
        return true;
      });
}

}  // namespace

extern const Functions kFunctions;
const Functions kFunctions{&Search, &Connected, &Expand};

}  // namespace loa::core::LOA_CORE_BUILD
