#include "ai/search.h"

#include <cstring>
#include <type_traits>
#include <vector>

#include "engine/connection.h"
#include "engine/move_rules.h"

namespace loa {

namespace {

struct SearchContext {
  std::vector<Position> scratch;
  std::uint64_t nodes = 0;
  std::uint64_t limit = kDefaultNodeLimit;
  bool stopped = false;
};

SearchContext context;

void PrepareSearch(int depth) {
  if (static_cast<int>(context.scratch.size()) <= depth) context.scratch.resize(depth + 1);
  context.nodes = 0;
  context.stopped = false;
}

// A whole-record copy in 16-byte pieces. The compiler copies a record of this size with
// a string instruction, whose start-up cost is paid at every accepted move and whose
// stores cannot be forwarded to the reads of the next try.
void CopyPosition(Position& to, const Position& from) {
  static_assert(std::is_trivially_copyable_v<Position>);
  constexpr std::size_t kPiece = 16;
  constexpr std::size_t kWhole = sizeof(Position) / kPiece * kPiece;
  auto* target = reinterpret_cast<unsigned char*>(&to);
  const auto* source = reinterpret_cast<const unsigned char*>(&from);
  for (std::size_t offset = 0; offset < kWhole; offset += kPiece) {
    unsigned char piece[kPiece];
    std::memcpy(piece, source + offset, kPiece);
    std::memcpy(target + offset, piece, kPiece);
  }
  std::memcpy(target + kWhole, source + kWhole, sizeof(Position) - kWhole);
}

// Counts the node; false when the node limit is reached, which stops the search.
bool EnterNode() {
  if (context.nodes == context.limit) {
    context.stopped = true;
    return false;
  }
  ++context.nodes;
  return true;
}

int LeafValue(const Position& position, int justMoved) {
  if (!EnterNode()) return 0;
  if (IsConnected(position, justMoved)) return -kWinScore;
  return position.score[Opponent(justMoved) - 1] - position.score[justMoved - 1];
}

int Search(const Position& position, int depth, int justMoved, int alpha, int beta);

int ChildValue(const Position& child, int depth, int justMoved, int alpha, int beta) {
  if (depth == 0) return LeafValue(child, justMoved);
  return Search(child, depth, justMoved, alpha, beta);
}

// The moves are tried on one scratch copy of the position: TryMove leaves it untouched
// when it rejects a move, so it needs a fresh copy only after a move it accepted.
int Search(const Position& position, int depth, int justMoved, int alpha, int beta) {
  if (!EnterNode()) return 0;
  if (IsConnected(position, justMoved)) return -(kWinScore + depth);
  const int mover = Opponent(justMoved);
  if (depth == 0) return position.score[mover - 1] - position.score[justMoved - 1];
  Position& child = context.scratch[depth];
  CopyPosition(child, position);
  for (int slot = position.pieceCount[mover - 1] - 1; slot >= 0; --slot) {
    for (int direction = 1; direction <= 9; ++direction) {
      if (direction == kNoDirection) continue;
      const int result = TryMove(child, mover, slot, direction);
      if (result == Illegal) continue;
      if (result == Captured && IsConnected(child, justMoved)) return -(kWinScore + depth);
      const int value = -ChildValue(child, depth - 1, mover, -beta, -alpha);
      if (context.stopped) return 0;
      if (value >= beta) return value;
      if (value > alpha) alpha = value;
      CopyPosition(child, position);
    }
  }
  return alpha;
}

}  // namespace

void SetSearchNodeLimit(std::uint64_t limit) { context.limit = limit; }

std::uint64_t SearchNodeLimit() { return context.limit; }

SearchStats LastSearchStats() { return SearchStats{context.nodes, context.stopped}; }

int AlphaBeta(const Position& position, int depth, int justMoved, int alpha, int beta) {
  PrepareSearch(depth);
  return Search(position, depth, justMoved, alpha, beta);
}

int SearchRoot(ComputerPlayerView& view, const Position& position, int depth, int justMoved,
               std::span<const MoveCandidate> candidates, int& pieceIndex, int& direction) {
  const int mover = Opponent(justMoved);
  pieceIndex = position.pieceCount[mover - 1] - 1;
  direction = 1;
  int best = -kScoreInfinity;
  PrepareSearch(depth);
  view.SetProgressRange(static_cast<int>(candidates.size()));
  Position& child = context.scratch[depth];
  for (const MoveCandidate& candidate : candidates) {
    view.StepProgress();
    child = position;
    if (TryMove(child, mover, candidate.pieceIndex, candidate.direction) == Illegal) continue;
    const int value = -Search(child, depth - 1, mover, -kScoreInfinity, -best);
    if (value >= kScoreInfinity || value > best) {
      pieceIndex = candidate.pieceIndex;
      direction = candidate.direction;
    }
    if (value >= kScoreInfinity) return value;
    if (value > best) best = value;
  }
  return best;
}

}  // namespace loa
