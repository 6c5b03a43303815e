#include "record/game_file.h"

#include <utility>

#include "record/file_io.h"
#include "record/game_file_format.h"

namespace loa {

namespace {

using file_io::ReadStatus;
using game_file_format::ReadProblem;

GameFileProblem ProblemOf(ReadStatus status) {
  return status == ReadStatus::kCannotOpen ? GameFileProblem::CannotOpen
                                           : GameFileProblem::CannotRead;
}

GameFileProblem ProblemOf(ReadProblem problem) {
  return problem == ReadProblem::kBadRowCharacter ? GameFileProblem::BadRowCharacter
                                                  : GameFileProblem::TooManyPieces;
}

}  // namespace

GameFileContents ReadGameFile(const std::string& path) {
  const file_io::FileText file = file_io::ReadWholeFile(path);
  if (file.status != ReadStatus::kRead) return {ProblemOf(file.status), 0, {}};
  game_file_format::ParsedGame game = game_file_format::ParseGame(file.text);
  if (game.problem != ReadProblem::kNone) return {ProblemOf(game.problem), game.problemAt, {}};
  return {GameFileProblem::None, 0, std::move(game.layouts)};
}

bool SaveGameToFile(const std::string& path, const History& history) {
  return file_io::ReplaceFile(path, game_file_format::FormatGame(history.First()));
}

}  // namespace loa
