#include "cli/game_file_input.h"

#include <algorithm>
#include <iostream>

#include "messages/file_messages.h"
#include "record/file_io.h"
#include "record/game_file.h"
#include "record/sgf.h"

namespace loa::cli {

namespace {

std::string Quoted(const std::string& path) {
  return "\"" + path + "\"";
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) return false;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::equal(end.begin(), end.end(), text.end() - end.size(),
                    [&](char e, char t) { return e == lower(t); });
}

std::optional<GameRecord> ReadSgfOrReport(const std::string& path) {
  const file_io::FileText file = file_io::ReadWholeFile(path);
  if (file.status != file_io::ReadStatus::kRead) {
    std::cerr << "loa-cli: Cannot read the file " << Quoted(path) << ".\n";
    return std::nullopt;
  }
  sgf::Game game = sgf::ReadSgf(file.text);
  if (game.problem != sgf::Problem::kNone) {
    std::cerr << "loa-cli: The file " << Quoted(path)
              << " is not a Lines of Action SGF game: " << game.message << ".\n";
    return std::nullopt;
  }
  return GameRecord{std::move(game.positions), game.firstSideToMove};
}

}  // namespace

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

std::optional<GameFormat> FormatOfPath(std::string_view path) {
  if (EndsWithIgnoringCase(path, ".loa")) return GameFormat::kLoa;
  if (EndsWithIgnoringCase(path, ".sgf")) return GameFormat::kSgf;
  return std::nullopt;
}

std::optional<GameRecord> ReadGameOrReport(const std::string& path, GameFormat format) {
  if (format == GameFormat::kSgf) return ReadSgfOrReport(path);
  std::optional<std::vector<Layout>> positions = ReadPositionsOrReport(path);
  if (!positions) return std::nullopt;
  return GameRecord{std::move(*positions), 0};
}

}  // namespace loa::cli
