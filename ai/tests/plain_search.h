#pragma once

// The computer player's search written here straight from the rules, as plainly as
// possible: a fresh copy of the whole record before every try, the move rules walking the
// cells, and a connection test that walks the piece list. The fast search is held to it:
// values, chosen moves and node counts must all be the same. The benchmarks run it side
// by side with the fast one.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "ai/move_candidate.h"
#include "engine/move_rules.h"
#include "engine/position.h"

namespace loa::plain {

inline int LineCount(const Position& p, int x, int y, int direction) {
  switch (direction) {
    case 1:
    case 9:
      return p.sumDiagCount[x + y];
    case 2:
    case 8:
      return p.yCount[y];
    case 3:
    case 7:
      return p.diffDiagCount[y - x + 7];
    case 4:
    case 6:
      return p.xCount[x];
    default:
      return 0;
  }
}

inline void ChangeLines(Position& p, int x, int y, int delta) {
  p.xCount[x] += delta;
  p.yCount[y] += delta;
  p.sumDiagCount[x + y] += delta;
  p.diffDiagCount[y - x + 7] += delta;
}

// TryMove's result codes: 0 illegal, 1 moved, 2 captured, 6 bad direction.
inline int Move(Position& p, int player, int slot, int direction, const CaptureValues& values) {
  if (player == 0) return 1;
  const int x = p.pieces[player - 1][slot].x;
  const int y = p.pieces[player - 1][slot].y;
  const int enemy = player == 1 ? 2 : 1;
  if (direction < 1 || direction > 9) return 6;
  if (direction == 5) return 0;
  const int dx = -((direction - 1) / 3 - 1);
  const int dy = (direction - 1) % 3 - 1;
  const int n = LineCount(p, x, y, direction);
  const int nx = x + dx * n;
  const int ny = y + dy * n;
  if (nx < 0 || nx > 7 || ny < 0 || ny > 7) return 0;
  if (p.cells[nx * 8 + ny] == player) return 0;
  for (int k = 1; k < n; ++k) {
    if (p.cells[(x + dx * k) * 8 + (y + dy * k)] == enemy) return 0;
  }
  p.cells[x * 8 + y] = 0;
  ChangeLines(p, x, y, -1);
  p.score[player - 1] -= squareValue[player - 1][x][y];
  p.pieces[player - 1][slot] = Square{static_cast<std::int8_t>(nx), static_cast<std::int8_t>(ny)};
  if (p.cells[nx * 8 + ny] == 0) {
    ChangeLines(p, nx, ny, +1);
    p.score[player - 1] += squareValue[player - 1][nx][ny];
    p.cells[nx * 8 + ny] = static_cast<std::int8_t>(player);
    return 1;
  }
  const int last = --p.pieceCount[enemy - 1];
  p.score[player - 1] += squareValue[player - 1][nx][ny];
  p.score[enemy - 1] += values[enemy - 1] - squareValue[enemy - 1][nx][ny];
  p.cells[nx * 8 + ny] = static_cast<std::int8_t>(player);
  for (int k = last; k >= 0; --k) {
    if (p.pieces[enemy - 1][k].x == nx && p.pieces[enemy - 1][k].y == ny) {
      p.pieces[enemy - 1][k] = p.pieces[enemy - 1][last];
      break;
    }
  }
  return 2;
}

inline int Connected(const Position& p, int colour) {
  const int n = p.pieceCount[colour - 1];
  if (n == 1) return 1;
  bool visited[16] = {};
  int queue[16] = {};
  int reached = 1;
  for (int i = 0; i < reached; ++i) {
    const Square from = p.pieces[colour - 1][queue[i]];
    for (int k = 1; k < n; ++k) {
      const Square to = p.pieces[colour - 1][k];
      if (!visited[k] && std::abs(from.x - to.x) <= 1 && std::abs(from.y - to.y) <= 1) {
        visited[k] = true;
        queue[reached++] = k;
      }
    }
  }
  return reached == n ? 1 : 0;
}

struct RootResult {
  int value;
  int pieceIndex;
  int direction;
};

// The search with its node count and, like the program's, a node limit: the node after
// the limit is not entered, and the search stops.
struct Search {
  CaptureValues values;
  std::uint64_t limit = ~std::uint64_t{0};
  std::uint64_t nodes = 0;
  bool stopped = false;

  int AlphaBeta(const Position& position, int depth, int justMoved, int alpha, int beta) {
    if (nodes == limit) {
      stopped = true;
      return 0;
    }
    ++nodes;
    if (Connected(position, justMoved)) return -(5000 + depth);
    const int mover = 3 - justMoved;
    if (depth == 0) return position.score[mover - 1] - position.score[justMoved - 1];
    for (int slot = position.pieceCount[mover - 1] - 1; slot >= 0; --slot) {
      for (int d = 1; d <= 9; ++d) {
        Position child = position;
        const int result = Move(child, mover, slot, d, values);
        if (result == 2 && Connected(child, justMoved)) return -(5000 + depth);
        if (result != 1 && result != 2) continue;
        const int v = -AlphaBeta(child, depth - 1, mover, -beta, -alpha);
        if (stopped) return 0;
        if (v >= beta) return v;
        if (v > alpha) alpha = v;
      }
    }
    return alpha;
  }

  // When the limit stops it: the best complete candidate, or else the stopped one.
  RootResult SearchRoot(const Position& position, int depth, int justMoved,
                        std::span<const MoveCandidate> candidates) {
    const int mover = 3 - justMoved;
    RootResult result{-999999, position.pieceCount[mover - 1] - 1, 1};
    bool chosen = false;
    for (const MoveCandidate& c : candidates) {
      Position child = position;
      if (Move(child, mover, c.pieceIndex, c.direction, values) == 0) continue;
      const int v = -AlphaBeta(child, depth - 1, mover, -999999, -result.value);
      if (stopped) {
        if (!chosen) result = RootResult{result.value, c.pieceIndex, c.direction};
        return result;
      }
      if (v >= 999999) return RootResult{v, c.pieceIndex, c.direction};
      if (v > result.value) {
        result = RootResult{v, c.pieceIndex, c.direction};
        chosen = true;
      }
    }
    return result;
  }
};

}  // namespace loa::plain
