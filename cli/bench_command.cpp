#include <cstdio>
#include <optional>
#include <string>

#include "ai/search.h"
#include "cli/bench.h"
#include "cli/commands.h"
#include "cli/master_bench.h"
#include "cli/options.h"
#include "record/notation.h"

namespace loa::cli {

namespace {

void PrintSearch(const BenchSearch& search) {
  std::printf("%-14s level %d  depth %4d  slot %2d direction %d  nodes %12llu  %9.1f ms\n",
              std::string(search.position->name).c_str(), search.level, search.depth,
              search.pieceIndex, search.direction, static_cast<unsigned long long>(search.nodes),
              search.milliseconds);
}

struct BenchRun {
  std::uint64_t nodes;
  double milliseconds;
  double processSeconds;
  std::uint64_t thrownAway;
};

// The benchmark on the thread count, each search printed when `print` is set.
BenchRun RunOn(int threads, bool print) {
  double milliseconds = 0;
  double processSeconds = 0;
  std::uint64_t thrownAway = 0;
  const std::uint64_t nodes = RunBenchSearches(6, threads, [&](const BenchSearch& search) {
    if (print) PrintSearch(search);
    milliseconds += search.milliseconds;
    processSeconds += search.processSeconds;
    thrownAway += search.thrownAway;
  });
  return BenchRun{nodes, milliseconds, processSeconds, thrownAway};
}

double NodesPerSecond(const BenchRun& run) {
  return run.milliseconds > 0 ? run.nodes / (run.milliseconds / 1000) : 0.0;
}

Arguments ReadBenchOptions(std::span<const std::string_view> args, int& threads, bool& master) {
  const Option known[] = {{"--threads",
                           [&](std::string_view value) {
                             const std::optional<int> count = ReadThreadCount(value);
                             if (count) threads = *count;
                             return count.has_value();
                           }},
                          {"--master",
                           [&](std::string_view) {
                             master = true;
                             return true;
                           },
                           true}};
  return ReadOptions("bench", args, known);
}

void PrintMasterSearch(const MasterBenchSearch& search) {
  const std::string move = search.move ? notation::MoveText(*search.move) : "none";
  std::printf("%-14s master  move %-6s  depth %2d  nodes %8llu  %7.1f ms\n",
              std::string(search.position->name).c_str(), move.c_str(), search.depth,
              static_cast<unsigned long long>(search.nodes), search.milliseconds);
}

// The Master player's searches, one thread and a node limit each: its signature and speed.
int RunMasterBenchCommand() {
  std::uint64_t nodes = 0;
  double milliseconds = 0;
  const std::uint64_t signature = RunMasterBench([&](const MasterBenchSearch& search) {
    PrintMasterSearch(search);
    nodes += search.nodes;
    milliseconds += search.milliseconds;
  });
  std::printf("master signature %llu\n", static_cast<unsigned long long>(signature));
  std::printf("master nodes %llu\n", static_cast<unsigned long long>(nodes));
  std::printf("search time %.1f s\n", milliseconds / 1000);
  std::printf("nodes/second %.0f\n", milliseconds > 0 ? nodes / (milliseconds / 1000) : 0.0);
  return 0;
}

}  // namespace

// One thread first, then the thread count asked for (every processor it may use by
// default): the same searches, the same signature, two speeds. The same nodes take
// more processor time on several threads by the searches made ahead of their turn and
// thrown away, and by the threads' waits on one another: that share of the time is
// thrown away.
int RunBench(std::span<const std::string_view> args) {
  int threads = AlphaBetaSearch().Threads();
  bool master = false;
  const Arguments read = ReadBenchOptions(args, threads, master);
  if (read != Arguments::Taken) return StatusOf(read);
  if (master) return RunMasterBenchCommand();
  const BenchRun single = RunOn(1, true);
  std::printf("signature %llu\n", static_cast<unsigned long long>(single.nodes));
  std::printf("search time %.1f s\n", single.milliseconds / 1000);
  std::printf("nodes/second %.0f\n", NodesPerSecond(single));
  if (threads == 1) return 0;
  const BenchRun all = RunOn(threads, false);
  std::printf("signature on %d threads %llu\n", threads,
              static_cast<unsigned long long>(all.nodes));
  std::printf("search time on %d threads %.1f s\n", threads, all.milliseconds / 1000);
  std::printf("nodes/second on %d threads %.0f\n", threads, NodesPerSecond(all));
  std::printf("processor time %.1f s on 1 thread, %.1f s on %d threads\n", single.processSeconds,
              all.processSeconds, threads);
  const double thrownAway =
      all.processSeconds > 0 ? 1 - single.processSeconds / all.processSeconds : 0.0;
  std::printf("processor time thrown away on %d threads %.0f %%\n", threads, 100 * thrownAway);
  std::printf("nodes thrown away on %d threads %llu, %.0f %% of those searched\n", threads,
              static_cast<unsigned long long>(all.thrownAway),
              100.0 * static_cast<double>(all.thrownAway) /
                  static_cast<double>(all.nodes + all.thrownAway));
  return 0;
}

}  // namespace loa::cli
