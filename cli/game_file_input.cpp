#include "cli/game_file_input.h"

#include <iostream>

#include "record/game_file.h"

namespace loa::cli {

std::optional<std::vector<Layout>> ReadPositionsOrReport(const std::string& path) {
  GameFileContents contents = ReadGameFile(path);
  if (!contents.ok) {
    std::cerr << "loa-cli: " << contents.message << '\n';
    return std::nullopt;
  }
  return std::move(contents.layouts);
}

}  // namespace loa::cli
