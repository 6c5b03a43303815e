#include <array>
#include <cstdio>
#include <iostream>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_usage.h"
#include "cli/commands.h"
#include "cli/game_file_input.h"
#include "cli/options.h"
#include "cli/options_files.h"
#include "cli/utf8_console.h"
#include "messages/file_messages.h"
#include "messages/printable.h"
#include "record/system_names.h"

namespace {

using Command = int (*)(std::span<const std::string_view>);

struct CommandEntry {
  std::string_view name;
  Command run;
};

constexpr std::array<CommandEntry, 8> kCommands = {{
    {"perft", loa::cli::RunPerft},
    {"show", loa::cli::RunShow},
    {"selfplay", loa::cli::RunSelfplay},
    {"bench", loa::cli::RunBench},
    {"convert", loa::cli::RunConvert},
    {"engine", loa::cli::RunEngine},
    {"match", loa::cli::RunMatch},
    {"puzzles", loa::cli::RunPuzzles},
}};

void PrintHelp() {
  std::cout << "loa-cli: the command-line companion of Lines Of Action\n\nCommands:\n";
  for (const loa::cli::CommandUsage& entry : loa::cli::CommandUsages()) {
    std::cout << "  " << entry.usage << '\n';
  }
  std::cout << "\nLayouts: normal, border, interlaced, corner, why-not, fast-normal\n";
  std::cout << "\nAn option's value follows it as the next word or after '=' (--layout=border); "
               "'--'\nends the options, so that a file name may start with '-'.\n"
               "loa-cli COMMAND --help (or -h) prints the usage of the command; loa-cli "
               "--version its\nversion.\n"
               "Exit status: 0 success, 1 a file or standard output that cannot be read or "
               "written,\na file without a complete position, or too little memory; 2 a mistake "
               "on the command line.\n";
}

int Run(const std::vector<std::string_view>& args) {
  if (args.empty()) return loa::cli::UsageError("no command given; try --help");
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintHelp();
    return 0;
  }
  if (args[0] == "--version") {
    std::cout << "loa-cli " << loa::cli::kVersion << '\n';
    return 0;
  }
  for (const CommandEntry& entry : kCommands) {
    if (entry.name == args[0]) return entry.run(std::span(args).subspan(1));
  }
  return loa::cli::UsageError("unknown command '" + loa::messages::Printable(args[0]) +
                              "'; try --help");
}

}  // namespace

// Memory runs out only under a limit or on a machine that has none left; whatever the
// command was doing, it ends with a message, as any other failure does, rather than
// with the abort of an exception that nothing caught.
int main(int argc, char** argv) {
  [[maybe_unused]] const loa::cli::Utf8Console console;
  try {
    const std::optional<std::vector<std::string>> words =
        loa::system_names::ProgramArguments(argc, argv);
    if (!words) return loa::cli::UsageError(loa::messages::UnreadableArgument());
    return loa::cli::FinishOutput(Run(std::vector<std::string_view>(words->begin(), words->end())));
  } catch (const std::bad_alloc&) {
    std::cout.flush();
    std::fputs("loa-cli: not enough memory\n", stderr);
    return loa::cli::kFileError;
  }
}
