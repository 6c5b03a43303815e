#include <cstdio>
#include <functional>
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

bool ReadMoveTime(const std::string& text, SelfplayOptions& options) {
  long long time = 0;
  if (!ReadWholeNumber("--movetime", text, 1, kMaxMoveTimeMs, time)) return false;
  options.settings.masterMoveTimeMs = static_cast<int>(time);
  return true;
}

bool ReadStrength(const std::string& text, SelfplayOptions& options) {
  long long strength = 0;
  if (!ReadWholeNumber("--strength", text, kMinStrength, kFullStrength, strength)) return false;
  options.settings.masterStrength = static_cast<int>(strength);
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
  if (!ReadWholeNumber("--node-limit", text, 1, 1'000'000'000'000'000'000LL, limit)) return false;
  options.settings.nodeLimit = static_cast<std::uint64_t>(limit);
  return true;
}

bool ReadThreads(const std::string& text, SelfplayOptions& options) {
  const std::optional<int> threads = ReadThreadCount(text);
  if (threads) options.settings.threads = *threads;
  return threads.has_value();
}

// Keeps a file name that an option gives.
std::function<bool(std::string_view)> FileName(std::optional<std::string>& file) {
  return [&file](std::string_view value) {
    file = std::string(value);
    return true;
  };
}

Arguments ReadSelfplayOptions(std::span<const std::string_view> args, SelfplayOptions& options) {
  const auto with = [&](bool (*read)(const std::string&, SelfplayOptions&)) {
    return [&options, read](std::string_view value) { return read(std::string(value), options); };
  };
  const auto level = [&](std::string_view option) {
    return [&options, option](std::string_view value) {
      return ReadLevel(option, std::string(value), options);
    };
  };
  const Option known[] = {
      {"--layout", with(ReadLayoutOption)},
      {"--level", level("--level")},
      {"--white-level", level("--white-level")},
      {"--black-level", level("--black-level")},
      {"--style", with(ReadStyleOption)},
      {"--moves",
       [&](std::string_view value) {
         return ReadWholeNumber("--moves", value, 0, kMaxClicks, options.clicks);
       }},
      {"--to-move", with(ReadSideOption)},
      {"--node-limit", with(ReadNodeLimit)},
      {"--threads", with(ReadThreads)},
      {"--movetime", with(ReadMoveTime)},
      {"--strength", with(ReadStrength)},
      {"--from", FileName(options.fromFile)},
      {"--out", FileName(options.outFile)},
  };
  return ReadOptions("selfplay", args, known);
}

Arguments ParseSelfplayOptions(std::span<const std::string_view> args, SelfplayOptions& options) {
  const Arguments read = ReadSelfplayOptions(args, options);
  if (read != Arguments::Taken) return read;
  if (options.settings.newGame != nullptr && options.fromFile) {
    Refuse("selfplay takes --layout or --from, not both");
    return Arguments::Refused;
  }
  return read;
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
  const Arguments read = ParseSelfplayOptions(args, options);
  if (read != Arguments::Taken) return StatusOf(read);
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
