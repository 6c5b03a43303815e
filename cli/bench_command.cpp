#include <cstdio>
#include <string>

#include "cli/bench.h"
#include "cli/commands.h"
#include "cli/options.h"

namespace loa::cli {

namespace {

void PrintSearch(const BenchSearch& search) {
  std::printf("%-14s level %d  depth %4d  slot %2d direction %d  nodes %12llu  %9.1f ms\n",
              std::string(search.position->name).c_str(), search.level, search.depth,
              search.pieceIndex, search.direction, static_cast<unsigned long long>(search.nodes),
              search.milliseconds);
}

}  // namespace

int RunBench(std::span<const std::string_view> args) {
  if (!args.empty()) return UsageError("bench takes no options");
  double milliseconds = 0;
  const std::uint64_t nodes = RunBenchSearches(6, [&](const BenchSearch& search) {
    PrintSearch(search);
    milliseconds += search.milliseconds;
  });
  std::printf("signature %llu\n", static_cast<unsigned long long>(nodes));
  std::printf("search time %.1f s\n", milliseconds / 1000);
  std::printf("nodes/second %.0f\n", milliseconds > 0 ? nodes / (milliseconds / 1000) : 0.0);
  return 0;
}

}  // namespace loa::cli
