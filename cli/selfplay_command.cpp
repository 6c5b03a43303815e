#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/game_file_input.h"
#include "cli/options.h"
#include "cli/selfplay.h"
#include "messages/file_messages.h"

namespace loa::cli {

namespace {

constexpr long long kMaxClicks = 1'000'000;

struct SelfplayOptions {
  SelfplaySettings settings;
  std::optional<std::string> fromFile;
  std::optional<std::string> outFile;
  long long clicks = 100;
};

bool ReadLevel(std::string_view option, const std::string& text, SelfplayOptions& options) {
  const bool master = text == "master";
  const std::optional<long long> level = master ? 3 : ParseInteger(text, 1, 6);
  if (!level) {
    return Refuse(std::string(option) + " takes a level from 1 to 6 or master, not '" + text + "'");
  }
  for (const Colour colour : {Colour::White, Colour::Black}) {
    if (option == (colour == Colour::White ? "--black-level" : "--white-level")) continue;
    if (!master) options.settings.levels[IndexOf(colour)] = static_cast<int>(*level);
    options.settings.master[IndexOf(colour)] = master;
  }
  return true;
}

bool ReadCount(std::string_view option, const std::string& text, long long low, long long high,
               long long& count) {
  const std::optional<long long> value = ParseInteger(text, low, high);
  if (!value) {
    return Refuse(std::string(option) + " takes a whole number from " + std::to_string(low) +
                  " to " + std::to_string(high) + ", not '" + text + "'");
  }
  count = *value;
  return true;
}

bool ReadMoveTime(const std::string& text, SelfplayOptions& options) {
  long long time = 0;
  if (!ReadCount("--movetime", text, 1, kMaxMoveTimeMs, time)) return false;
  options.settings.masterMoveTimeMs = static_cast<int>(time);
  return true;
}

bool ReadLayoutOption(const std::string& text, SelfplayOptions& options) {
  options.settings.newGame = ReadLayoutName(text);
  return options.settings.newGame != nullptr;
}

bool ReadStyleOption(const std::string& text, SelfplayOptions& options) {
  const PlayStyle* style = FindPlayStyle(text);
  if (style == nullptr) {
    return Refuse("--style takes kamikaze, calculator, normal or aggressor, not '" + text + "'");
  }
  options.settings.style = style;
  return true;
}

bool ReadSideOption(const std::string& text, SelfplayOptions& options) {
  const std::optional<Colour> side = ReadSideName("--to-move", text);
  if (side) options.settings.sideToMove = *side;
  return side.has_value();
}

bool ReadNodeLimit(const std::string& text, SelfplayOptions& options) {
  long long limit = 0;
  if (!ReadCount("--node-limit", text, 1, 1'000'000'000'000'000'000LL, limit)) return false;
  options.settings.nodeLimit = static_cast<std::uint64_t>(limit);
  return true;
}

bool ReadThreads(const std::string& text, SelfplayOptions& options) {
  const std::optional<int> threads = ReadThreadCount(text);
  if (threads) options.settings.threads = *threads;
  return threads.has_value();
}

bool ReadOption(std::string_view option, const std::string& text, SelfplayOptions& options) {
  if (option == "--layout") return ReadLayoutOption(text, options);
  if (option == "--level" || option == "--white-level" || option == "--black-level") {
    return ReadLevel(option, text, options);
  }
  if (option == "--style") return ReadStyleOption(text, options);
  if (option == "--moves") return ReadCount(option, text, 0, kMaxClicks, options.clicks);
  if (option == "--to-move") return ReadSideOption(text, options);
  if (option == "--node-limit") return ReadNodeLimit(text, options);
  if (option == "--threads") return ReadThreads(text, options);
  if (option == "--movetime") return ReadMoveTime(text, options);
  if (option == "--from") {
    options.fromFile = text;
    return true;
  }
  if (option == "--out") {
    options.outFile = text;
    return true;
  }
  return Refuse("unknown option '" + std::string(option) + "' for selfplay");
}

bool ParseSelfplayOptions(std::span<const std::string_view> args, SelfplayOptions& options) {
  const bool read = ReadOptions(args, [&](std::string_view option, std::string_view value) {
    return ReadOption(option, std::string(value), options);
  });
  if (!read) return false;
  if (options.settings.newGame != nullptr && options.fromFile) {
    return Refuse("selfplay takes --layout or --from, not both");
  }
  return true;
}

// The last position of the file becomes the start; false after a reported problem.
bool ReadStartPosition(SelfplayOptions& options) {
  if (!options.fromFile) return true;
  options.settings.fromPosition = ReadLastPositionOrReport(*options.fromFile);
  return options.settings.fromPosition.has_value();
}

bool SaveIfAsked(const SelfplayOptions& options, const Game& game) {
  if (!options.outFile) return true;
  const GameSaveResult saved = game.Save(*options.outFile);
  const std::string problem = messages::SaveProblem(*options.outFile, saved);
  if (!problem.empty()) std::cerr << "loa-cli: " << problem << '\n';
  return static_cast<bool>(saved);
}

}  // namespace

int RunSelfplay(std::span<const std::string_view> args) {
  SelfplayOptions options;
  if (!ParseSelfplayOptions(args, options)) return kUsageError;
  if (!ReadStartPosition(options)) return kFileError;
  Selfplay selfplay(options.settings);
  for (long long click = 1; click <= options.clicks; ++click) {
    const ClickReport report = selfplay.PlayClick();
    std::printf("%s\n", FormatClick(static_cast<int>(click), report).c_str());
    std::fflush(stdout);
  }
  return SaveIfAsked(options, selfplay.GetGame()) ? 0 : kFileError;
}

}  // namespace loa::cli
