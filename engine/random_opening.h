#pragma once

#include <cstdint>
#include <vector>

#include "engine/move.h"
#include "engine/start_layouts.h"

namespace loa {

// A few random moves from the layout, white first, that a match plays before the engines
// take over, so that engines which always answer a position alike still meet in many
// games; the same seed gives the same moves. No move of it ends the game; it stops early
// where every move would.
std::vector<Move> RandomOpening(const StartLayout& start, int plies, std::uint64_t seed);

// The seed of the opening of a pair of games in a match seeded with `matchSeed`: each
// pair plays its own opening, once with either side's engine first.
constexpr std::uint64_t PairSeed(std::uint64_t matchSeed, std::uint64_t pair) {
  return matchSeed * 100'003u + pair;
}

}  // namespace loa
