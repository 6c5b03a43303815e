#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/game_file_input.h"
#include "cli/options.h"
#include "cli/options_files.h"
#include "messages/file_messages.h"

namespace loa::cli {

namespace {

int FileError(const std::string& message) {
  std::cerr << "loa-cli: " << message << '\n';
  return kFileError;
}

}  // namespace

int RunConvert(std::span<const std::string_view> args) {
  FileArguments read;
  const Arguments taken = ReadFileArguments("convert", args, read);
  if (taken != Arguments::Taken) return StatusOf(taken);
  const std::vector<std::string>& files = read.files;
  if (files.size() != 2) return UsageError("convert takes an input and an output file name");
  const std::optional<GameFormat> from = FormatOfArgument(files[0], read.format);
  if (!from) return kUsageError;
  const std::optional<GameFormat> to = FormatOfArgument(files[1], read.format);
  if (!to) return kUsageError;
  const std::optional<GameRecord> game = ReadGameArgument(files[0], *from);
  if (!game) return kFileError;
  if (game->positions.empty()) return FileError(messages::NoCompletePosition(files[0]));
  const GameText text = TextOfGame(*game, *to);
  if (!text.ok()) {
    return FileError(
        messages::CannotConvert(files[0], files[1], messages::RefusalReason(text.refusal)));
  }
  return WriteGameArgument(files[1], text.text) ? 0 : kFileError;
}

}  // namespace loa::cli
