#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/board_text.h"
#include "cli/commands.h"
#include "cli/game_file_input.h"
#include "cli/options.h"
#include "cli/options_files.h"
#include "messages/file_messages.h"
#include "record/notation.h"

namespace loa::cli {

namespace {

std::string MoveBetween(const Layout& before, const Layout& after) {
  const std::optional<Move> move = notation::MoveBetween(before, after);
  if (!move) return "not one move from the position before";
  return std::string(move->mover == Colour::White ? "white " : "black ") +
         notation::MoveText(*move);
}

}  // namespace

int RunShow(std::span<const std::string_view> args) {
  FileArguments read;
  const Arguments taken = ReadFileArguments("show", args, read);
  if (taken != Arguments::Taken) return StatusOf(taken);
  const std::vector<std::string>& files = read.files;
  if (files.size() != 1) return UsageError("show takes one file name");
  // A named file is read as Load Game reads it, whatever its name.
  const std::optional<GameFormat> format = files[0] == kStandardStream
                                               ? FormatOfArgument(files[0], read.format)
                                               : FormatOfPath(files[0]);
  if (!format) return kUsageError;
  const std::optional<GameRecord> game = ReadGameArgument(files[0], *format);
  if (!game) return kFileError;
  const std::vector<Layout>* layouts = &game->positions;
  if (layouts->empty()) {
    std::cerr << "loa-cli: " << messages::NoCompletePosition(files[0]) << '\n';
    return kFileError;
  }
  for (std::size_t i = 0; i < layouts->size(); ++i) {
    std::cout << "Position " << i + 1;
    if (i > 0) std::cout << ", " << MoveBetween((*layouts)[i - 1], (*layouts)[i]);
    std::cout << '\n' << BoardText((*layouts)[i]) << '\n';
  }
  return 0;
}

}  // namespace loa::cli
