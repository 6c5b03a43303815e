#include <array>
#include <string>

#include "cli/command_usage.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "messages/printable.h"

namespace loa::cli {

namespace {

struct Subcommand {
  std::string_view name;
  int (*run)(std::span<const std::string_view>);
};

constexpr std::array<Subcommand, 2> kSubcommands = {{
    {"make", RunPuzzlesMake},
    {"play", RunPuzzlesPlay},
}};

}  // namespace

int RunPuzzles(std::span<const std::string_view> args) {
  if (args.empty()) return UsageError("puzzles needs a subcommand: make or play");
  if (args[0] == "--help" || args[0] == "-h") {
    PrintUsage("puzzles");
    return 0;
  }
  for (const Subcommand& subcommand : kSubcommands) {
    if (subcommand.name == args[0]) return subcommand.run(args.subspan(1));
  }
  return UsageError("unknown puzzles subcommand '" + messages::Printable(args[0]) +
                    "'; try loa-cli puzzles --help");
}

}  // namespace loa::cli
