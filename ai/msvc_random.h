#pragma once

#include <cstdint>

namespace loa {

// The pseudo-random numbers of the Microsoft C run time's rand(): a 32-bit state that
// is 1 when the process starts, advanced as state * 214013 + 2531011, each draw being
// bits 16 to 30 of the new state (0 to 32767). The same draws in every run make the
// computer play the same moves for the same game.
int MsvcRand();

// The state of the generator, for tools that replay a fixed run in one process (the
// benchmark) and for tests; the game itself never sets it.
std::uint32_t MsvcRandState();
void SetMsvcRandState(std::uint32_t state);

}  // namespace loa
