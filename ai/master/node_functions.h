#pragma once

#include <span>

#include "ai/master/board.h"
#include "ai/master/evaluation.h"

namespace loa::master {

// The Master's work at every node, which counts squares throughout: built once for every
// processor and once with the popcount instruction (without it, counting takes about a
// quarter of the search's time). Every build gives the same results.
struct NodeFunctions {
  void (*generateMoves)(SquareSet own, SquareSet enemy, MoveList& list);
  bool (*hasConnectingMove)(SquareSet own, SquareSet enemy);
  FeatureVector (*features)(SquareSet own, SquareSet enemy);
  int (*evaluate)(SquareSet own, SquareSet enemy, const Weights& weights);
};

// The build that suits the processor the program runs on, chosen by squares::HasPopcount.
const NodeFunctions& ForThisProcessor();

// Every build this processor runs, the portable one first and ForThisProcessor() last;
// for tests that compare them.
std::span<const NodeFunctions* const> BuildsForThisProcessor();

}  // namespace loa::master
