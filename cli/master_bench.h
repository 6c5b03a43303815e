#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "cli/bench.h"
#include "engine/move.h"

namespace loa::cli {

// The nodes of each search of the Master player's benchmark: enough for several depths
// everywhere, few enough that the whole set takes a few seconds.
inline constexpr std::uint64_t kMasterBenchNodes = 200'000;

// One search of the Master player's benchmark and what it chose.
struct MasterBenchSearch {
  const BenchPosition* position;
  std::optional<Move> move;
  int depth;
  std::uint64_t nodes;
  double milliseconds;
};

// Searches every benchmark position with a Master player of its own, on one thread, to
// kMasterBenchNodes nodes, so that the searches depend on nothing but the program.
// Returns the signature: a hash of every search's move, depth and nodes, which changes
// whenever the Master's play or its search does.
std::uint64_t RunMasterBench(const std::function<void(const MasterBenchSearch&)>& onSearch);

inline std::uint64_t MasterBenchSignature() {
  return RunMasterBench({});
}

}  // namespace loa::cli
