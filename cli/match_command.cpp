#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_words.h"
#include "cli/commands.h"
#include "cli/engine_process.h"
#include "cli/game_file_input.h"
#include "cli/match.h"
#include "cli/options.h"
#include "engine/random_opening.h"
#include "messages/file_messages.h"
#include "record/file_io.h"
#include "record/sgf.h"
#include "record/system_names.h"
#include "record/text_file.h"

namespace loa::cli {

namespace {

struct MatchOptions {
  std::string commands[2];  // as given, for the report and the SGF
  std::vector<std::string> words[2];
  long long games = 12;
  long long moveCap = 200;
  long long moveTimeout = 300;  // seconds for each answer
  long long openingPlies = 0;
  long long seed = 1;
  RepetitionRule repetition = RepetitionRule::Draw;
  std::string folder = ".";
  bool overwrite = false;  // whether the games may replace files of the same names
};

struct Score {
  int wins[2] = {0, 0};  // [engine1, engine2]
  int draws = 0;
};

bool ReadEngine(int engine, std::string_view text, MatchOptions& options) {
  std::optional<std::vector<std::string>> words = SplitCommandWords(text);
  if (!words) {
    return Refuse("--engine" + std::to_string(engine + 1) +
                  " takes a command, its quotes closed, not '" + std::string(text) + "'");
  }
  options.commands[engine] = std::string(text);
  options.words[engine] = std::move(*words);
  return true;
}

bool ReadRepetition(std::string_view text, MatchOptions& options) {
  if (text == "draw" || text == "ignore") {
    options.repetition = text == "draw" ? RepetitionRule::Draw : RepetitionRule::Ignore;
    return true;
  }
  return Refuse("--repetition takes draw or ignore, not '" + std::string(text) + "'");
}

Arguments ReadMatchOptions(std::span<const std::string_view> args, MatchOptions& options) {
  const auto number = [&](std::string_view option, long long high, long long& value,
                          long long low = 1) {
    return [option, high, &value, low](std::string_view text) {
      return ReadWholeNumber(option, text, low, high, value);
    };
  };
  const auto engine = [&](int which) {
    return [which, &options](std::string_view text) { return ReadEngine(which, text, options); };
  };
  const Option known[] = {
      {"--engine1", engine(0)},
      {"--engine2", engine(1)},
      {"--games", number("--games", 10'000, options.games)},
      {"--max-moves", number("--max-moves", 100'000, options.moveCap)},
      {"--move-timeout", number("--move-timeout", 86'400, options.moveTimeout)},
      {"--opening-plies", number("--opening-plies", 20, options.openingPlies, 0)},
      {"--seed", number("--seed", 1'000'000'000, options.seed, 0)},
      {"--repetition", [&](std::string_view text) { return ReadRepetition(text, options); }},
      {"--out",
       [&](std::string_view value) {
         options.folder = std::string(value);
         return true;
       }},
      {"--overwrite",
       [&](std::string_view) {
         options.overwrite = true;
         return true;
       },
       true},
  };
  return ReadOptions("match", args, known);
}

Arguments ParseMatchOptions(std::span<const std::string_view> args, MatchOptions& options) {
  const Arguments read = ReadMatchOptions(args, options);
  if (read != Arguments::Taken) return read;
  if (options.words[0].empty() || options.words[1].empty()) {
    Refuse("match needs --engine1 and --engine2");
    return Arguments::Refused;
  }
  return read;
}

std::string EngineName(int engine) {
  return "engine" + std::to_string(engine + 1);
}

// As SGF gives a result: the winner and how, "T" for time, "F" for any other forfeit, and
// "0" for a draw.
std::string SgfResult(const RefereedGame& game) {
  if (!game.winner) return "0";
  const std::string winner = *game.winner == Colour::White ? "W+" : "B+";
  if (game.end != GameEnd::Forfeit) return winner;
  return winner + (game.lostOnTime ? "T" : "F");
}

// The day, in universal time, as SGF dates a game.
std::string Today() {
  const std::chrono::year_month_day day(
      std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

// The game as the SGF writer gives it, with the players, the result and the date.
std::string GameSgf(const RefereedGame& game, const std::string& white, const std::string& black) {
  GameRecord record = RecordOfPositions(game.positions, Colour::White);
  record.games.push_back(
      GameBegin{0, {}, GameInfo{black, white, SgfResult(game), Today(), {}, std::nullopt}});
  return sgf::FormatSgf(record);
}

std::string Outcome(const RefereedGame& game, int whiteEngine) {
  const std::string moves =
      " after " + std::to_string(game.moves) + (game.moves == 1 ? " move" : " moves");
  const auto engineOf = [&](Colour colour) {
    return EngineName(colour == Colour::White ? whiteEngine : 1 - whiteEngine);
  };
  switch (game.end) {
    case GameEnd::Connected:
      return engineOf(*game.winner) + " wins by connection" + moves;
    case GameEnd::Forfeit:
      return engineOf(*game.winner) + " wins, " + engineOf(Opponent(*game.winner)) + " " +
             game.reason + moves;
    case GameEnd::MoveCap:
      return "draw at the move cap" + moves;
    case GameEnd::Repetition:
      return "draw, the position stood for the third time with the same side to move" + moves;
    case GameEnd::NoLegalMove:
    case GameEnd::Interrupted:  // never written: the match stops without it
      break;
  }
  return "draw, the side to move has no legal move" + moves;
}

void Count(const RefereedGame& game, int whiteEngine, Score& score) {
  if (!game.winner) {
    ++score.draws;
    return;
  }
  ++score.wins[*game.winner == Colour::White ? whiteEngine : 1 - whiteEngine];
}

std::string ScoreText(const Score& score) {
  return "engine1 " + std::to_string(score.wins[0]) + ", engine2 " + std::to_string(score.wins[1]) +
         ", draws " + std::to_string(score.draws);
}

std::string GameFileName(long long game) {
  char name[32];
  std::snprintf(name, sizeof name, "game-%03lld.sgf", game);
  return name;
}

std::string GamePath(const MatchOptions& options, long long game) {
  return system_names::TextOf(system_names::PathOf(options.folder) / GameFileName(game));
}

// A match never replaces a game unless told to: the folder may hold no file of a name it
// would write, which is checked before the first game and again before each is written.
bool MayWrite(const MatchOptions& options, long long game) {
  std::error_code error;
  if (options.overwrite ||
      !std::filesystem::exists(system_names::PathOf(GamePath(options, game)), error))
    return true;
  std::cerr << "loa-cli: the folder \"" << options.folder << "\" already holds "
            << GameFileName(game)
            << ", which the match would replace: give another folder with --out, or "
               "--overwrite to replace it\n";
  return false;
}

bool MayWriteEveryGame(const MatchOptions& options) {
  for (long long game = 1; game <= options.games; ++game) {
    if (!MayWrite(options, game)) return false;
  }
  return true;
}

struct Engines {
  std::unique_ptr<EngineProcess> processes[2];
};

bool StartEngines(const MatchOptions& options, Engines& engines) {
  for (int engine = 0; engine < 2; ++engine) {
    std::string error;
    engines.processes[engine] = EngineProcess::Start(
        options.words[engine], std::chrono::seconds(options.moveTimeout), error);
    if (!engines.processes[engine]) {
      std::cerr << "loa-cli: cannot start " << EngineName(engine) << " '"
                << options.commands[engine] << "': " << error << '\n';
      return false;
    }
  }
  return true;
}

enum class Played { Game, Interrupted, Failed };

// Game g (from 0) takes the layouts in menu order, each twice, engine1 playing white in
// the first of the two and black in the second; both games of a pair begin with the same
// opening, each pair's drawn from the seed and the pair's number.
Played PlayOneGame(const MatchOptions& options, long long g, Score& score) {
  const StartLayout& start =
      StartLayouts()[static_cast<std::size_t>(g / 2) % StartLayouts().size()];
  const int whiteEngine = static_cast<int>(g % 2);
  const std::vector<Move> opening = RandomOpening(
      start, static_cast<int>(options.openingPlies),
      PairSeed(static_cast<std::uint64_t>(options.seed), static_cast<std::uint64_t>(g / 2)));
  Engines engines;
  if (!StartEngines(options, engines)) return Played::Failed;
  const RefereedGame game =
      RefereeGame(*engines.processes[whiteEngine], *engines.processes[1 - whiteEngine], start,
                  opening, RefereeRules{static_cast<int>(options.moveCap), options.repetition});
  engines = Engines{};
  if (game.end == GameEnd::Interrupted) return Played::Interrupted;
  Count(game, whiteEngine, score);
  const std::string file = GameFileName(g + 1);
  const std::string path = GamePath(options, g + 1);
  const std::string sgf =
      GameSgf(game, options.commands[whiteEngine], options.commands[1 - whiteEngine]);
  if (!MayWrite(options, g + 1)) return Played::Failed;
  if (const file_io::SaveResult saved = file_io::ReplaceTextFile(path, sgf); !saved) {
    std::cerr << "loa-cli: " << messages::SaveProblem(path, saved) << '\n';
    return Played::Failed;
  }
  std::cout << "game " << g + 1 << " " << start.cliName << ", " << EngineName(whiteEngine)
            << " white: " << Outcome(game, whiteEngine) << " (" << file << "); score "
            << ScoreText(score) << std::endl;
  return Played::Game;
}

}  // namespace

int RunMatch(std::span<const std::string_view> args) {
  MatchOptions options;
  const Arguments read = ParseMatchOptions(args, options);
  if (read != Arguments::Taken) return StatusOf(read);
  std::error_code error;
  std::filesystem::create_directories(system_names::PathOf(options.folder), error);
  if (error) {
    std::cerr << "loa-cli: cannot make the folder \"" << options.folder << "\": " << error.message()
              << '\n';
    return kFileError;
  }
  if (!MayWriteEveryGame(options)) return kFileError;
#ifdef SIGPIPE
  // An engine that dies leaves a pipe without a reader; writing to it must fail, not end
  // the match.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  // Ctrl+C or a SIGTERM ends the engines and the match, after the score so far.
  CatchInterrupts();
  for (int engine = 0; engine < 2; ++engine) {
    std::cout << EngineName(engine) << ": " << options.commands[engine] << '\n';
  }
  Score score;
  long long g = 0;
  for (; g < options.games && Interruption() == 0; ++g) {
    const Played played = PlayOneGame(options, g, score);
    if (played == Played::Failed) return kFileError;
    if (played == Played::Interrupted) break;
  }
  if (Interruption() != 0) {
    std::cerr << "loa-cli: match interrupted; " << g << " of " << options.games
              << " games played\n";
  }
  std::cout << "final score after " << g << " games: " << ScoreText(score) << std::endl;
  return Interruption() == 0 ? 0 : 128 + Interruption();
}

}  // namespace loa::cli
