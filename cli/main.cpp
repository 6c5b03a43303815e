#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
  std::string_view usage;
};

constexpr std::array<CommandEntry, 7> kCommands = {{
    {"perft", loa::cli::RunPerft,
     "perft DEPTH [--layout NAME] [--to-move white|black] [--from FILE.loa]\n"
     "      count the move sequences of every depth from 1 to DEPTH"},
    {"show", loa::cli::RunShow,
     "show FILE.loa | show - --format loa|sgf|txt\n      print the positions of a game file as "
     "boards"},
    {"selfplay", loa::cli::RunSelfplay,
     "selfplay [--layout NAME] [--level N | --white-level N --black-level N]\n"
     "         [--style kamikaze|calculator|normal|aggressor] [--moves N]\n"
     "         [--from FILE.loa --to-move white|black] [--out FILE.loa] [--node-limit N]\n"
     "         [--threads N] [--movetime MS]\n"
     "      let the computer play both colours, one move per click; a level N is 1 to 6\n"
     "      or master, the Master player, which thinks MS milliseconds a move (1000)"},
    {"bench", loa::cli::RunBench,
     "bench [--threads N]\n      search a fixed set of positions at levels 1 to 6, on one thread "
     "and "
     "on N\n      (default: every processor it may use); print the node count and the speed of "
     "both"},
    {"convert", loa::cli::RunConvert,
     "convert IN OUT [--format loa|sgf|txt]\n"
     "      convert a game between .loa, .sgf and .txt files, the formats told by the\n"
     "      extensions; '-' is standard input or output, in the format of --format"},
    {"engine", loa::cli::RunEngine,
     "engine [--level N] [--movetime MS] [--style NAME] [--threads N] [--protocol gtp|ugi]\n"
     "      answer the engine protocol on standard input and output (docs/engine-protocol.md),\n"
     "      or UGI when told to or when the first command is ugi"},
    {"match", loa::cli::RunMatch,
     "match --engine1 COMMAND --engine2 COMMAND [--games N] [--max-moves N] [--out FOLDER]\n"
     "      [--overwrite] [--move-timeout SECONDS] [--opening-plies N] [--seed N]\n"
     "      play games between two engine programs, writing each game as SGF; an engine\n"
     "      that gives no answer within the move timeout (300 seconds) forfeits; each pair\n"
     "      of games may begin with the same N random moves (0 to 20), drawn from the seed;\n"
     "      a folder that already holds a game-NNN.sgf it would write is refused unless\n"
     "      --overwrite is given"},
}};

void PrintHelp() {
  std::cout << "loa-cli: the command-line companion of Lines Of Action\n\nCommands:\n";
  for (const CommandEntry& entry : kCommands) std::cout << "  " << entry.usage << '\n';
  std::cout << "\nLayouts: normal, border, interlaced, corner, why-not, fast-normal\n";
  std::cout << "\nloa-cli COMMAND --help prints the usage of the command; loa-cli --version its "
               "version.\nExit status: 0 success, 1 a file or standard output that cannot be "
               "read or written,\na file without a complete position, or too little memory; 2 a "
               "mistake on the command line.\n";
}

// "loa-cli COMMAND --help" anywhere among the command's arguments.
bool AsksForHelp(std::span<const std::string_view> args) {
  return std::find(args.begin(), args.end(), "--help") != args.end();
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
  const std::span<const std::string_view> rest = std::span(args).subspan(1);
  for (const CommandEntry& entry : kCommands) {
    if (entry.name != args[0]) continue;
    if (!AsksForHelp(rest)) return entry.run(rest);
    std::cout << "usage: loa-cli " << entry.usage << '\n';
    return 0;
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
