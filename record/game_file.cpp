#include "record/game_file.h"

#include <new>
#include <utility>

#include "record/file_io.h"
#include "record/game_file_format.h"

namespace loa {

namespace {

using file_io::ReadStatus;
using game_file_format::ReadProblem;

GameFileProblem ProblemOf(ReadStatus status) {
  switch (status) {
    case ReadStatus::kCannotOpen:
      return GameFileProblem::CannotOpen;
    case ReadStatus::kNotRegular:
      return GameFileProblem::NotRegular;
    case ReadStatus::kTooLarge:
      return GameFileProblem::TooLarge;
    case ReadStatus::kNoMemory:
      return GameFileProblem::NoMemory;
    case ReadStatus::kRead:
    case ReadStatus::kCannotRead:
      break;
  }
  return GameFileProblem::CannotRead;
}

GameFileProblem ProblemOf(ReadProblem problem) {
  return problem == ReadProblem::kBadRowCharacter ? GameFileProblem::BadRowCharacter
                                                  : GameFileProblem::TooManyPieces;
}

}  // namespace

// Reading a file close to the size limit can run out of memory; that is an answer for
// the user, not a reason to end the program.
GameFileContents ReadGameFile(const std::string& path) {
  const file_io::FileText file = file_io::ReadWholeFile(path);
  if (file.status != ReadStatus::kRead) return {ProblemOf(file.status), 0, {}};
  game_file_format::ParsedGame game;
  try {
    game = game_file_format::ParseGame(file.text);
  } catch (const std::bad_alloc&) {
    return {GameFileProblem::NoMemory, 0, {}};
  }
  if (game.problem != ReadProblem::kNone) return {ProblemOf(game.problem), game.problemAt, {}};
  return {GameFileProblem::None, 0, std::move(game.layouts)};
}

bool SaveGameToFile(const std::string& path, const History& history) {
  return file_io::ReplaceFile(path, game_file_format::FormatGame(history.First()));
}

}  // namespace loa
