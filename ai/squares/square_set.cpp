#include "ai/squares/square_set.h"

namespace loa::squares {

bool IsConnected(SquareSet set) {
  if (set == 0) return false;
  // A piece without a neighbour of its colour settles most sets at once.
  if ((set & (set - 1)) != 0 && (set & ~Neighbours(set)) != 0) return false;
  return FirstGroup(set) == set;
}

int GroupCount(SquareSet set) {
  // Pieces without a neighbour of their colour are groups of their own, counted at once.
  const SquareSet alone = set & ~Neighbours(set);
  int groups = CountOf(alone);
  set &= ~alone;
  for (; set != 0; ++groups) set &= ~FirstGroup(set);
  return groups;
}

}  // namespace loa::squares
