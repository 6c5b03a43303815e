#include "cli/master_bench.h"

#include <chrono>

#include "ai/player/master_player.h"

namespace loa::cli {

namespace {

// A table of a fixed size, since its size decides which entries are kept and so the
// nodes; a small one, so that making it costs the searches little.
constexpr std::size_t kTableBytes = std::size_t{16} << 20;

MasterBenchSearch SearchOnce(const BenchPosition& bench) {
  Position position{};
  SetupPosition(position, bench.layout);
  MasterPlayer player(kTableBytes);
  master::SearchLimits limits;
  limits.nodes = kMasterBenchNodes;
  limits.threads = 1;
  const auto start = std::chrono::steady_clock::now();
  const MasterChoice choice = player.ChooseMove(position, bench.sideToMove, limits);
  const std::chrono::duration<double, std::milli> elapsed =
      std::chrono::steady_clock::now() - start;
  return MasterBenchSearch{&bench, choice.move, choice.depth, choice.nodes, elapsed.count()};
}

// FNV-1a over whole words: every value changes the signature, in its place.
std::uint64_t Mixed(std::uint64_t signature, std::uint64_t value) {
  return (signature ^ value) * 0x100000001b3ULL;
}

std::uint64_t MoveCode(const std::optional<Move>& move) {
  if (!move) return 0;
  return 1 + static_cast<std::uint64_t>(CellIndex(move->from) * 64 + CellIndex(move->to));
}

}  // namespace

std::uint64_t RunMasterBench(const std::function<void(const MasterBenchSearch&)>& onSearch) {
  std::uint64_t signature = 0xcbf29ce484222325ULL;
  for (const BenchPosition& bench : BenchPositions()) {
    const MasterBenchSearch search = SearchOnce(bench);
    signature = Mixed(signature, search.nodes);
    signature = Mixed(signature, static_cast<std::uint64_t>(search.depth));
    signature = Mixed(signature, MoveCode(search.move));
    if (onSearch) onSearch(search);
  }
  return signature;
}

}  // namespace loa::cli
