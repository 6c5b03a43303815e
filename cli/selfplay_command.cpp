#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/game_file_input.h"
#include "cli/options.h"
#include "cli/selfplay.h"
#include "record/game_file.h"

namespace loa::cli {

namespace {

constexpr long long kMaxClicks = 1'000'000;

struct SelfplayOptions {
  SelfplaySettings settings;
  std::optional<std::string> fromFile;
  std::optional<std::string> outFile;
  long long clicks = 100;
};

// Reports a problem with the command line; false, for the parsers to return.
bool Refuse(const std::string& message) {
  UsageError(message);
  return false;
}

bool ReadLevel(std::string_view option, const std::string& text, SelfplayOptions& options) {
  const std::optional<long long> level = ParseInteger(text, 1, 6);
  if (!level) return Refuse(std::string(option) + " takes a level from 1 to 6, not '" + text + "'");
  if (option != "--black-level") options.settings.levels[0] = static_cast<int>(*level);
  if (option != "--white-level") options.settings.levels[1] = static_cast<int>(*level);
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

bool ReadLayoutOption(const std::string& text, SelfplayOptions& options) {
  const std::optional<Layout> layout = LayoutByCliName(text);
  if (!layout) return Refuse("unknown layout '" + text + "'; try --help");
  options.settings.newGameLayout = *layout;
  return true;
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
  const std::optional<int> side = SideByName(text);
  if (!side) return Refuse("--to-move takes white or black, not '" + text + "'");
  options.settings.sideToMove = *side;
  return true;
}

bool ReadNodeLimit(const std::string& text, SelfplayOptions& options) {
  long long limit = 0;
  if (!ReadCount("--node-limit", text, 1, 1'000'000'000'000'000'000LL, limit)) return false;
  options.settings.nodeLimit = static_cast<std::uint64_t>(limit);
  return true;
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
  OptionReader reader(args);
  while (!reader.AtEnd()) {
    const std::string_view option = reader.Next();
    if (!option.starts_with("--"))
      return Refuse("unexpected argument '" + std::string(option) + "'");
    const std::optional<std::string_view> value = reader.Value(option);
    if (!value || !ReadOption(option, std::string(*value), options)) return false;
  }
  if (options.settings.newGameLayout && options.fromFile) {
    return Refuse("selfplay takes --layout or --from, not both");
  }
  return true;
}

// The last position of the file becomes the start; false after a reported problem.
bool ReadStartPosition(SelfplayOptions& options) {
  if (!options.fromFile) return true;
  const std::optional<std::vector<Layout>> layouts = ReadPositionsOrReport(*options.fromFile);
  if (!layouts) return false;
  if (layouts->empty()) {
    std::cerr << "loa-cli: the file \"" << *options.fromFile << "\" holds no complete position\n";
    return false;
  }
  options.settings.fromPosition = layouts->back();
  return true;
}

bool SaveIfAsked(const SelfplayOptions& options) {
  if (!options.outFile) return true;
  const FileResult saved = SaveGameToFile(*options.outFile);
  if (!saved.ok) std::cerr << "loa-cli: " << saved.message << '\n';
  return saved.ok;
}

}  // namespace

int RunSelfplay(std::span<const std::string_view> args) {
  SelfplayOptions options;
  if (!ParseSelfplayOptions(args, options)) return kUsageError;
  if (!ReadStartPosition(options)) return kFileError;
  StartSelfplay(options.settings);
  for (long long click = 1; click <= options.clicks; ++click) {
    const ClickReport report = PlayClick(options.settings.levels);
    std::printf("%s\n", FormatClick(static_cast<int>(click), report).c_str());
    std::fflush(stdout);
  }
  return SaveIfAsked(options) ? 0 : kFileError;
}

}  // namespace loa::cli
