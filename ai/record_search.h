#pragma once

#include <vector>

#include "ai/search_core.h"
#include "engine/position.h"

namespace loa {

// The search over whole records, move by move through TryMove and IsConnected, for the
// positions that the square sets cannot stand for (see BoardOf). It keeps one scratch
// record per remaining depth, grown before each search.
class RecordSearch {
 public:
  void Reserve(int depth);
  int Search(core::NodeCounter& counter, const Position& position, int depth, int justMoved,
             int alpha, int beta);

 private:
  std::vector<Position> scratch_;
};

}  // namespace loa
