#include "ai/search_depth.h"

#include <algorithm>
#include <cstdint>

namespace loa {

namespace {

// The budget is held in single precision, as the program has always held it: at
// level 6 that rounds 9268826496 down to 9268826112.
float TreeSizeBudget(int level) {
  float budget = 6.0f;
  for (int i = 0; i < level; ++i) budget *= 34.0f;
  return budget;
}

}  // namespace

int ChooseDepth(int candidateCount, int opponentMoves, int level) {
  // The product stays below 2^53, so comparing in double precision keeps it exact;
  // comparing an integer with a float directly would round the product.
  const double budget = TreeSizeBudget(level);
  std::int64_t product = 1;
  int depth = 0;
  for (int ply = 1; ply <= kMaxSearchDepth; ++ply) {
    product *= (ply % 2 == 1) ? candidateCount : opponentMoves;
    if (static_cast<double>(product) > budget) break;
    depth = ply;
  }
  return std::max(depth, level);
}

}  // namespace loa
