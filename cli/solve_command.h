#pragma once

#include <cstdint>
#include <string>

#include "engine/colour.h"
#include "engine/position.h"

namespace loa::cli {

// The nodes the engine protocol's `solve` may spend: a few seconds, the same answer on
// every machine.
inline constexpr std::uint64_t kSolveNodes = 10'000'000;

// The endgame solver's answer for the side to move, as the engine protocol writes it:
// "win 7 c8-c6 ...", "loss 4 ..." with the line of best play, or "unknown" when neither
// side's win was proven within the nodes. When a forced win was proven but the nodes ran
// out before a shorter one could be ruled out, the length is only a bound: "win at most
// 15 ...", "loss at most 15 ...". A game already over answers "win 0" or "loss 0".
std::string SolveAnswer(const Position& position, Colour toMove, std::uint64_t nodes = kSolveNodes);

}  // namespace loa::cli
