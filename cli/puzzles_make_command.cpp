#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "cli/command_usage.h"
#include "cli/commands.h"
#include "cli/game_file_input.h"
#include "cli/options.h"
#include "cli/puzzle_miner.h"
#include "messages/file_messages.h"
#include "messages/puzzle_names.h"
#include "record/sgf.h"
#include "record/text_file.h"

namespace loa::cli {

namespace {

// The longest win a puzzle may have: the solver's proofs grow fast with the length.
constexpr int kLongestPuzzle = 19;

struct MakeOptions {
  MinerSettings settings;
  std::string outFile;
};

// An option's whole number within [low, high] into `value`.
template <class Number>
Option NumberOption(std::string_view name, long long low, long long high, Number& value) {
  return {name, [name, low, high, &value](std::string_view text) {
            long long read = 0;
            if (!ReadWholeNumber(name, text, low, high, read)) return false;
            value = static_cast<Number>(read);
            return true;
          }};
}

Arguments ReadMakeOptions(std::span<const std::string_view> args, MakeOptions& options) {
  MinerSettings& settings = options.settings;
  const Option known[] = {
      NumberOption("--games", 1, 1'000'000, settings.games),
      NumberOption("--seed", 0, 1'000'000'000'000LL, settings.seed),
      NumberOption("--nodes", 1, 1'000'000'000LL, settings.nodes),
      NumberOption("--solve-nodes", 1, 1'000'000'000'000LL, settings.solveNodes),
      NumberOption("--min", 1, kLongestPuzzle, settings.minPlies),
      NumberOption("--max", 1, kLongestPuzzle, settings.maxPlies),
      NumberOption("--jobs", 1, kMaxThreads, settings.jobs),
      {"--out",
       [&options](std::string_view value) {
         options.outFile = std::string(value);
         return true;
       }},
  };
  const Arguments read = ReadOptions("puzzles", args, known);
  if (read != Arguments::Taken) return read;
  if (options.outFile.empty()) {
    Refuse("puzzles make needs --out FILE");
    return Arguments::Refused;
  }
  if (settings.minPlies > settings.maxPlies) {
    Refuse("puzzles make needs --min no greater than --max");
    return Arguments::Refused;
  }
  return read;
}

}  // namespace

int RunPuzzlesMake(std::span<const std::string_view> args) {
  MakeOptions options;
  const Arguments read = ReadMakeOptions(args, options);
  if (read != Arguments::Taken) return StatusOf(read);
  const std::vector<Puzzle> puzzles =
      MinePuzzles(options.settings, [](int game, std::size_t found) {
        std::fprintf(stderr, "game %d: %zu puzzles\n", game, found);
      });
  const GameRecord collection =
      PuzzleCollection(puzzles, messages::PuzzleTitle,
                       [](const Puzzle& puzzle) { return messages::PuzzleGrade(puzzle.traps); });
  const std::string text = puzzles.empty() ? std::string() : sgf::FormatSgf(collection);
  const file_io::SaveResult saved = file_io::ReplaceTextFile(options.outFile, text);
  const std::string problem = messages::SaveProblem(options.outFile, saved);
  if (!problem.empty()) std::cerr << "loa-cli: " << problem << '\n';
  if (!saved) return kFileError;
  std::printf("%zu puzzles in %s\n", puzzles.size(), options.outFile.c_str());
  return 0;
}

}  // namespace loa::cli
