#include "ai/squares/square_set.h"

namespace loa::squares {

bool IsConnected(SquareSet set) {
  if (set == 0) return false;
  // A piece without a neighbour of its colour settles most sets at once.
  if ((set & (set - 1)) != 0 && (set & ~Neighbours(set)) != 0) return false;
  return FirstGroup(set) == set;
}

int GroupCount(SquareSet set) {
  int groups = 0;
  for (; set != 0; ++groups) set &= ~FirstGroup(set);
  return groups;
}

}  // namespace loa::squares
