#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/game_file_input.h"
#include "cli/options.h"
#include "cli/perft.h"

namespace loa::cli {

namespace {

// Beyond this depth the counts take hours and could outgrow 64 bits.
constexpr int kMaxPerftDepth = 8;

struct PerftOptions {
  int depth = 0;
  Layout layout = NormalLayout;
  bool layoutGiven = false;
  int sideToMove = 0;
  std::optional<std::string> fromFile;
};

// Reports a problem with the command line; false, for the parsers to return.
bool Refuse(const std::string& message) {
  UsageError(message);
  return false;
}

// Reads the value of one of the options into the options.
bool ReadOption(OptionReader& reader, std::string_view option, PerftOptions& options) {
  const std::optional<std::string_view> value = reader.Value(option);
  if (!value) return false;
  const std::string text(*value);
  if (option == "--layout") {
    const std::optional<Layout> layout = LayoutByCliName(text);
    if (!layout) return Refuse("unknown layout '" + text + "'; try --help");
    options.layout = *layout;
    options.layoutGiven = true;
  } else if (option == "--to-move") {
    const std::optional<int> side = SideByName(text);
    if (!side) return Refuse("--to-move takes white or black, not '" + text + "'");
    options.sideToMove = *side;
  } else {
    options.fromFile = text;
  }
  return true;
}

bool ReadDepth(std::string_view text, PerftOptions& options) {
  const std::optional<long long> depth = ParseInteger(text, 1, kMaxPerftDepth);
  if (!depth) {
    return Refuse("the depth must be a whole number from 1 to " + std::to_string(kMaxPerftDepth) +
                  ", not '" + std::string(text) + "'");
  }
  options.depth = static_cast<int>(*depth);
  return true;
}

bool ReadArgument(OptionReader& reader, std::string_view arg, PerftOptions& options) {
  if (arg == "--layout" || arg == "--to-move" || arg == "--from") {
    return ReadOption(reader, arg, options);
  }
  if (arg.starts_with("-")) return Refuse("unknown option '" + std::string(arg) + "' for perft");
  if (options.depth != 0)
    return Refuse("perft takes one depth, not also '" + std::string(arg) + "'");
  return ReadDepth(arg, options);
}

bool ParsePerftOptions(std::span<const std::string_view> args, PerftOptions& options) {
  OptionReader reader(args);
  while (!reader.AtEnd()) {
    if (!ReadArgument(reader, reader.Next(), options)) return false;
  }
  if (options.depth == 0) return Refuse("perft needs a depth");
  if (options.layoutGiven && options.fromFile)
    return Refuse("perft takes --layout or --from, not both");
  return true;
}

// The last position of the file, or the layout; nothing after a reported file problem.
std::optional<Layout> StartLayout(const PerftOptions& options) {
  if (!options.fromFile) return options.layout;
  const std::optional<std::vector<Layout>> layouts = ReadPositionsOrReport(*options.fromFile);
  if (!layouts) return std::nullopt;
  if (layouts->empty()) {
    std::cerr << "loa-cli: the file \"" << *options.fromFile << "\" holds no complete position\n";
    return std::nullopt;
  }
  return layouts->back();
}

}  // namespace

int RunPerft(std::span<const std::string_view> args) {
  PerftOptions options;
  if (!ParsePerftOptions(args, options)) return kUsageError;
  const std::optional<Layout> layout = StartLayout(options);
  if (!layout) return kFileError;
  Position start;
  SetupPosition(start, *layout);
  for (int depth = 1; depth <= options.depth; ++depth) {
    const auto count =
        static_cast<unsigned long long>(CountMoveSequences(start, options.sideToMove, depth));
    std::printf("perft %d %llu\n", depth, count);
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace loa::cli
