#include "cli/command_usage.h"

#include <array>
#include <iostream>

namespace loa::cli {

std::span<const CommandUsage> CommandUsages() {
  static constexpr std::array<CommandUsage, 8> kUsages = {{
      {"perft",
       "perft DEPTH [--layout NAME] [--to-move white|black] [--from FILE]\n"
       "      count the move sequences of every depth from 1 to DEPTH"},
      {"show",
       "show FILE | show - --format loa|sgf|txt\n"
       "      print the positions of a game file (.loa, .sgf, or .txt, a move record) as boards"},
      {"selfplay",
       "selfplay [--layout NAME] [--level N | --white-level N --black-level N]\n"
       "         [--style kamikaze|calculator|normal|aggressor] [--moves N]\n"
       "         [--from FILE --to-move white|black] [--out FILE] [--node-limit N]\n"
       "         [--threads N] [--movetime MS] [--strength N]\n"
       "      let the computer play both colours, one move per click; a level N is 1 to 6\n"
       "      or master, the Master player, which thinks MS milliseconds a move (1000)\n"
       "      at a strength from 1 to 10 (10, the full Master)"},
      {"bench",
       "bench [--threads N] [--master]\n      search a fixed set of positions at levels 1 to 6, on "
       "one thread "
       "and on N\n      (default: every processor it may use); print the node count and the speed "
       "of both;\n      --master: the Master player instead, one thread and 200000 nodes a "
       "position,\n      printing each move, depth and node count, a signature and the speed"},
      {"convert",
       "convert IN OUT [--format loa|sgf|txt]\n"
       "      convert a game between .loa, .sgf and .txt files (a move record), the formats\n"
       "      told by the extensions; '-' is standard input or output, in the format of --format"},
      {"engine",
       "engine [--level N] [--movetime MS] [--strength N] [--style NAME] [--threads N]\n"
       "       [--protocol gtp|ugi]\n"
       "      answer the engine protocol on standard input and output (docs/engine-protocol.md),\n"
       "      or UGI when told to or when the first command is ugi"},
      {"match",
       "match --engine1 COMMAND --engine2 COMMAND [--games N] [--max-moves N] [--out FOLDER]\n"
       "      [--overwrite] [--move-timeout SECONDS] [--opening-plies N] [--seed N]\n"
       "      [--repetition draw|ignore]\n"
       "      play games between two engine programs, writing each game as SGF; an engine\n"
       "      that gives no answer within the move timeout (300 seconds) forfeits; each pair\n"
       "      of games may begin with the same N random moves (0 to 20), drawn from the seed;\n"
       "      a folder that already holds a game-NNN.sgf it would write is refused unless\n"
       "      --overwrite is given; the third time a position stands with the same side to\n"
       "      move draws the game unless --repetition ignore is given"},
      {"puzzles",
       "puzzles make --out FILE [--games N] [--seed N] [--nodes N] [--min PLIES]\n"
       "      [--max PLIES] [--solve-nodes N] [--jobs N]\n"
       "      play N games (20) of the Master against itself at N nodes a move (20000), the\n"
       "      other side at as many, a half or a quarter, over the six layouts, each opened by\n"
       "      four random moves drawn from the seed; write as an SGF collection every position\n"
       "      of their ends whose side to move forces a win in an odd number of plies from\n"
       "      --min to --max (3 to 15) with one first move only, the solver proving every\n"
       "      other first move short of it within --solve-nodes (4000000) a question; ordered\n"
       "      by length, then by the other first moves that hand the opponent a win; --jobs\n"
       "      plays N games at once (1), the puzzles the same whatever N\n"
       "puzzles play [--file FILE] [--length N] [--number K]\n"
       "      solve \"win in N\" puzzles in the terminal: those that come with the program, or\n"
       "      those of an SGF FILE; only those of N plies; starting at the K-th; a move is\n"
       "      written e2-f3, and hint, solution, next, previous and quit are commands"},
  }};
  return kUsages;
}

void PrintUsage(std::string_view command) {
  for (const CommandUsage& entry : CommandUsages()) {
    if (entry.name == command) std::cout << "usage: loa-cli " << entry.usage << '\n';
  }
}

}  // namespace loa::cli
