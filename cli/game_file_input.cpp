#include "cli/game_file_input.h"

#include <iostream>

#include "messages/file_messages.h"
#include "record/game_file.h"

namespace loa::cli {

std::optional<std::vector<Layout>> ReadPositionsOrReport(const std::string& path) {
  GameFileContents contents = ReadGameFile(path);
  if (!contents.ok()) {
    std::cerr << "loa-cli: " << messages::ReadProblem(path, contents) << '\n';
    return std::nullopt;
  }
  return std::move(contents.layouts);
}

std::optional<Layout> ReadLastPositionOrReport(const std::string& path) {
  const std::optional<std::vector<Layout>> layouts = ReadPositionsOrReport(path);
  if (!layouts) return std::nullopt;
  if (layouts->empty()) {
    std::cerr << "loa-cli: the file \"" << path << "\" holds no complete position\n";
    return std::nullopt;
  }
  return layouts->back();
}

}  // namespace loa::cli
