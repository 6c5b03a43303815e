#pragma once

#include "ai/squares/square_set.h"

// The searches that count squares at every node are built twice on x86: for every
// processor, and with the popcount instruction, which only some x86 processors have.
// Elsewhere the one build counts with the processor's own instruction already.
#if defined(__x86_64__) || defined(__i386__)
#define LOA_POPCOUNT_BUILDS 1
#else
#define LOA_POPCOUNT_BUILDS 0
#endif

namespace loa::squares {

// True when the builds made with the popcount instruction run on this processor; decided
// once, the first time it is asked. Every search built twice picks its build by it.
bool HasPopcount();

// The number of squares in a set. With kInstruction it is the popcount instruction, for
// code inlined into a function built with target("popcnt"), which runs only where
// HasPopcount() holds; anywhere else the builtin would call a library function.
template <bool kInstruction>
[[gnu::always_inline]] inline int CountWith(SquareSet set) {
  if constexpr (kInstruction)
    return __builtin_popcountll(set);
  else
    return CountOf(set);
}

}  // namespace loa::squares
