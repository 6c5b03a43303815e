#include <cstdio>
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
  const StartLayout* layout = nullptr;
  Colour sideToMove = Colour::White;
  std::optional<std::string> fromFile;
};

bool ReadSide(std::string_view value, PerftOptions& options) {
  const std::optional<Colour> side = ReadSideName("--to-move", value);
  if (side) options.sideToMove = *side;
  return side.has_value();
}

bool ReadDepth(std::string_view text, PerftOptions& options) {
  if (options.depth != 0) {
    return Refuse("perft takes one depth, not also '" + std::string(text) + "'");
  }
  const std::optional<long long> depth = ParseInteger(text, 1, kMaxPerftDepth);
  if (!depth) {
    return Refuse("the depth must be a whole number from 1 to " + std::to_string(kMaxPerftDepth) +
                  ", not '" + std::string(text) + "'");
  }
  options.depth = static_cast<int>(*depth);
  return true;
}

// False after reporting options that do not make a command.
bool Complete(const PerftOptions& options) {
  if (options.depth == 0) return Refuse("perft needs a depth");
  if (options.layout != nullptr && options.fromFile) {
    return Refuse("perft takes --layout or --from, not both");
  }
  return true;
}

Arguments ParsePerftOptions(std::span<const std::string_view> args, PerftOptions& options) {
  const Option known[] = {
      {"--layout",
       [&](std::string_view value) { return (options.layout = ReadLayoutName(value)) != nullptr; }},
      {"--to-move", [&](std::string_view value) { return ReadSide(value, options); }},
      {"--from",
       [&](std::string_view value) {
         options.fromFile = std::string(value);
         return true;
       }},
  };
  const Arguments read = ReadArguments("perft", args, known, [&](std::string_view argument) {
    return ReadDepth(argument, options);
  });
  if (read != Arguments::Taken) return read;
  return Complete(options) ? read : Arguments::Refused;
}

// The last position of the file, or the layout; nothing after a reported file problem.
std::optional<Layout> StartLayout(const PerftOptions& options) {
  if (options.fromFile) return ReadLastPositionOrReport(*options.fromFile);
  return options.layout != nullptr ? options.layout->layout : NormalLayout;
}

}  // namespace

int RunPerft(std::span<const std::string_view> args) {
  PerftOptions options;
  const Arguments read = ParsePerftOptions(args, options);
  if (read != Arguments::Taken) return StatusOf(read);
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
