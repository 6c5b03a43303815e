#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "ai/search.h"
#include "engine/position.h"
#include "engine/start_layouts.h"

namespace {

// One alpha-beta search of a start layout at a fixed depth, white to move; the node
// rate is reported as "nodes".
void BM_AlphaBeta(benchmark::State& state) {
  const loa::StartLayout& start = loa::StartLayouts()[state.range(0)];
  const int depth = static_cast<int>(state.range(1));
  loa::Position position{};
  loa::SetupPosition(position, start.layout);
  loa::AlphaBetaSearch search;
  std::uint64_t nodes = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(search.AlphaBeta(position, depth, loa::kBlack, -loa::kScoreInfinity,
                                              loa::kScoreInfinity, loa::CaptureValues{4, 4}));
    nodes += search.LastStats().nodes;
  }
  state.SetLabel(std::string(start.menuText));
  state.counters["nodes"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_AlphaBeta)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {3, 4}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
