// The search is the program's hot path and is written for speed, down to the move rules
// and the connection test it calls. These tests hold it to a plain implementation
// written here straight from the rules: a fresh copy of the position before every try
// and a connection test that walks the piece list. Values, chosen moves and node counts
// must all be the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <span>
#include <vector>

#include "ai/search.h"
#include "engine/connection.h"
#include "engine/move_rules.h"
#include "engine/start_layouts.h"
#include "testing/positions.h"
#include "testing/recording_view.h"

namespace loa {
namespace {

using enum MoveResult;

constexpr CaptureValues kCaptureValues = {6, 4};

namespace plain {

int LineCount(const Position& p, int x, int y, int direction) {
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

void ChangeLines(Position& p, int x, int y, int delta) {
  p.xCount[x] += delta;
  p.yCount[y] += delta;
  p.sumDiagCount[x + y] += delta;
  p.diffDiagCount[y - x + 7] += delta;
}

MoveResult Move(Position& p, int player, int slot, int direction) {
  if (player == 0) return Moved;
  const int x = p.pieces[player - 1][slot].x;
  const int y = p.pieces[player - 1][slot].y;
  const int enemy = player == 1 ? 2 : 1;
  if (direction < 1 || direction > 9) return BadDirection;
  if (direction == 5) return Illegal;
  const int dx = -((direction - 1) / 3 - 1);
  const int dy = (direction - 1) % 3 - 1;
  const int n = LineCount(p, x, y, direction);
  const int nx = x + dx * n;
  const int ny = y + dy * n;
  if (nx < 0 || nx > 7 || ny < 0 || ny > 7) return Illegal;
  if (p.cells[nx * 8 + ny] == player) return Illegal;
  for (int k = 1; k < n; ++k) {
    if (p.cells[(x + dx * k) * 8 + (y + dy * k)] == enemy) return Illegal;
  }
  p.cells[x * 8 + y] = 0;
  ChangeLines(p, x, y, -1);
  p.score[player - 1] -= squareValue[player - 1][x][y];
  p.pieces[player - 1][slot] = Square{static_cast<std::int8_t>(nx), static_cast<std::int8_t>(ny)};
  if (p.cells[nx * 8 + ny] == 0) {
    ChangeLines(p, nx, ny, +1);
    p.score[player - 1] += squareValue[player - 1][nx][ny];
    p.cells[nx * 8 + ny] = static_cast<std::int8_t>(player);
    return Moved;
  }
  const int last = --p.pieceCount[enemy - 1];
  p.score[player - 1] += squareValue[player - 1][nx][ny];
  p.score[enemy - 1] += kCaptureValues[enemy - 1] - squareValue[enemy - 1][nx][ny];
  p.cells[nx * 8 + ny] = static_cast<std::int8_t>(player);
  for (int k = last; k >= 0; --k) {
    if (p.pieces[enemy - 1][k].x == nx && p.pieces[enemy - 1][k].y == ny) {
      p.pieces[enemy - 1][k] = p.pieces[enemy - 1][last];
      break;
    }
  }
  return Captured;
}

int Connected(const Position& p, int colour) {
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

struct Search {
  std::uint64_t nodes = 0;

  int AlphaBeta(const Position& position, int depth, int justMoved, int alpha, int beta) {
    ++nodes;
    if (Connected(position, justMoved)) return -(5000 + depth);
    const int mover = 3 - justMoved;
    if (depth == 0) return position.score[mover - 1] - position.score[justMoved - 1];
    for (int slot = position.pieceCount[mover - 1] - 1; slot >= 0; --slot) {
      for (int d = 1; d <= 9; ++d) {
        Position child = position;
        const MoveResult result = Move(child, mover, slot, d);
        if (result == Captured && Connected(child, justMoved)) return -(5000 + depth);
        if (result != Moved && result != Captured) continue;
        const int v = -AlphaBeta(child, depth - 1, mover, -beta, -alpha);
        if (v >= beta) return v;
        if (v > alpha) alpha = v;
      }
    }
    return alpha;
  }

  int SearchRoot(const Position& position, int depth, int justMoved,
                 const std::vector<MoveCandidate>& candidates, int& piece, int& direction) {
    const int mover = 3 - justMoved;
    piece = position.pieceCount[mover - 1] - 1;
    direction = 1;
    int best = -999999;
    for (const MoveCandidate& c : candidates) {
      Position child = position;
      if (Move(child, mover, c.pieceIndex, c.direction) == Illegal) continue;
      const int v = -AlphaBeta(child, depth - 1, mover, -999999, -best);
      if (v >= 999999) {
        piece = c.pieceIndex;
        direction = c.direction;
        return v;
      }
      if (v > best) {
        best = v;
        piece = c.pieceIndex;
        direction = c.direction;
      }
    }
    return best;
  }
};

}  // namespace plain

struct SearchCase {
  Position position;
  int sideToMove;  // 0 white, 1 black
};

// The start layouts and positions reached from them by random legal moves, captures
// included, with either side to move.
std::vector<SearchCase> Cases() {
  std::vector<SearchCase> cases;
  std::mt19937 random(20240611);
  for (const StartLayout& start : StartLayouts()) {
    Position position = testing::StartPosition(start.layout);
    int side = 0;
    for (int ply = 0; ply <= 24; ++ply) {
      if (ply % 8 == 0) cases.push_back({position, side});
      std::vector<Position> moves;
      for (int slot = 0; slot < position.pieceCount[side]; ++slot) {
        for (int d = 1; d <= 9; ++d) {
          Position after = position;
          if (plain::Move(after, side + 1, slot, d) != Illegal) moves.push_back(after);
        }
      }
      if (moves.empty()) break;
      position = moves[random() % moves.size()];
      side = 1 - side;
    }
  }
  return cases;
}

std::vector<MoveCandidate> LegalMoves(const Position& position, int mover) {
  std::vector<MoveCandidate> moves;
  for (int slot = position.pieceCount[mover - 1] - 1; slot >= 0; --slot) {
    for (int d = 1; d <= 9; ++d) {
      Position after = position;
      if (plain::Move(after, mover, slot, d) != Illegal) moves.push_back({slot, d, 0});
    }
  }
  return moves;
}

class SearchExactness : public ::testing::Test {
 protected:
  int AlphaBeta(const Position& position, int depth, int justMoved, int alpha, int beta) {
    return search.AlphaBeta(position, depth, justMoved, alpha, beta, kCaptureValues);
  }

  int SearchRoot(SearchProgress& progress, const Position& position, int depth, int justMoved,
                 std::span<const MoveCandidate> candidates, int& piece, int& direction) {
    const RootChoice choice =
        search.SearchRoot(progress, position, depth, justMoved, candidates, kCaptureValues);
    piece = choice.pieceIndex;
    direction = choice.direction;
    return choice.value;
  }

  AlphaBetaSearch search;
};

TEST_F(SearchExactness, MoveRulesAndConnectionAgreeWithThePlainOnes) {
  for (const SearchCase& c : Cases()) {
    for (int player = 0; player <= 2; ++player) {
      for (int slot = 0; slot < 16; ++slot) {
        for (int d = 0; d <= 10; ++d) {
          Position fast = c.position;
          Position slow = c.position;
          ASSERT_EQ(TryMove(fast, player, slot, d, kCaptureValues),
                    plain::Move(slow, player, slot, d));
          ASSERT_EQ(std::memcmp(&fast, &slow, sizeof fast), 0) << player << " " << slot << " " << d;
          for (int colour = 1; colour <= 2; ++colour) {
            ASSERT_EQ(IsConnected(fast, colour), plain::Connected(fast, colour));
          }
        }
      }
    }
  }
}

TEST_F(SearchExactness, AlphaBetaGivesThePlainValuesAndNodes) {
  for (const SearchCase& c : Cases()) {
    const int justMoved = 2 - c.sideToMove;
    for (int depth = 0; depth <= 3; ++depth) {
      plain::Search reference;
      const int value = reference.AlphaBeta(c.position, depth, justMoved, -999999, 999999);
      ASSERT_EQ(AlphaBeta(c.position, depth, justMoved, -999999, 999999), value);
      ASSERT_EQ(search.LastStats().nodes, reference.nodes);
      const int windows[][2] = {{value - 1, value + 1},
                                {value, value + 1},
                                {value - 1, value},
                                {value + 3, value + 9},
                                {value - 9, value - 3}};
      for (const auto& window : windows) {
        plain::Search narrow;
        ASSERT_EQ(AlphaBeta(c.position, depth, justMoved, window[0], window[1]),
                  narrow.AlphaBeta(c.position, depth, justMoved, window[0], window[1]));
        ASSERT_EQ(search.LastStats().nodes, narrow.nodes);
      }
    }
  }
}

TEST_F(SearchExactness, SearchRootChoosesThePlainMoves) {
  for (const SearchCase& c : Cases()) {
    const int justMoved = 2 - c.sideToMove;
    std::vector<MoveCandidate> candidates = LegalMoves(c.position, 3 - justMoved);
    for (int order = 0; order < 2; ++order) {
      for (int depth = 1; depth <= 4; ++depth) {
        plain::Search reference;
        int piece = 0, direction = 0, plainPiece = 0, plainDirection = 0;
        testing::RecordingView view;
        ASSERT_EQ(SearchRoot(view, c.position, depth, justMoved, candidates, piece, direction),
                  reference.SearchRoot(c.position, depth, justMoved, candidates, plainPiece,
                                       plainDirection));
        ASSERT_EQ(piece, plainPiece);
        ASSERT_EQ(direction, plainDirection);
        ASSERT_EQ(search.LastStats().nodes, reference.nodes);
      }
      std::reverse(candidates.begin(), candidates.end());
    }
  }
}

// The safety net: a limit the search does not reach changes nothing, and a limit it
// reaches stops it with the best candidate searched in full, or else the first one.
TEST_F(SearchExactness, NodeLimitStopsTheSearchCleanly) {
  const Position start = testing::StartPosition();
  const std::vector<MoveCandidate> candidates = LegalMoves(start, kWhite);
  testing::RecordingView view;
  int piece = 0, direction = 0;
  const int value = SearchRoot(view, start, 3, kBlack, candidates, piece, direction);
  const std::uint64_t needed = search.LastStats().nodes;
  SearchRoot(view, start, 3, kBlack, {candidates.begin(), candidates.begin() + 1}, piece,
             direction);
  const std::uint64_t firstAlone = search.LastStats().nodes;
  const int firstValue = -AlphaBeta(
      [&] {
        Position after = start;
        TryMove(after, kWhite, candidates[0].pieceIndex, candidates[0].direction, kCaptureValues);
        return after;
      }(),
      2, kWhite, -999999, 999999);

  struct LimitCase {
    std::uint64_t limit;
    bool stopped;
    int value;
  };
  const LimitCase limits[] = {
      {needed, false, value}, {firstAlone + 1, true, firstValue}, {10, true, -999999}};
  for (const LimitCase& limit : limits) {
    search.SetNodeLimit(limit.limit);
    EXPECT_EQ(SearchRoot(view, start, 3, kBlack, candidates, piece, direction), limit.value);
    EXPECT_EQ(search.LastStats().stopped, limit.stopped) << limit.limit;
    EXPECT_EQ(search.LastStats().nodes, std::min(needed, limit.limit));
    if (limit.stopped) {
      EXPECT_EQ(piece, candidates[0].pieceIndex);
      EXPECT_EQ(direction, candidates[0].direction);
    }
  }
}

}  // namespace
}  // namespace loa
