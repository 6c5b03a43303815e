#include "record/game_file.h"

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_state.h"
#include "record/file_io.h"
#include "record/game_file_format.h"
#include "record/history.h"

namespace loa {

namespace {

using file_io::ReadStatus;
using game_file_format::ReadProblem;

std::string Quoted(const std::string& path) {
  return "\"" + path + "\"";
}

std::string NoMemory(const std::string& path) {
  return "Not enough memory to read the file " + Quoted(path) + ".";
}

std::string ReadFailure(const std::string& path, ReadStatus status) {
  const std::string cannotRead = "Cannot read the file " + Quoted(path);
  switch (status) {
    case ReadStatus::kCannotOpen:
      return "Cannot open the file " + Quoted(path) + " for reading.";
    case ReadStatus::kNotRegular:
      return cannotRead + ": it is not a regular file.";
    case ReadStatus::kTooLarge:
      return cannotRead + ": it is larger than " + std::to_string(file_io::kMaxFileBytes >> 20) +
             " MB, far more than any game.";
    case ReadStatus::kNoMemory:
      return NoMemory(path);
    case ReadStatus::kRead:
    case ReadStatus::kCannotRead:
      break;
  }
  return cannotRead + ".";
}

std::string Refusal(const std::string& path, const game_file_format::ParsedGame& game) {
  const std::string where = std::to_string(game.problemAt);
  const std::string start = "The file " + Quoted(path) + " is not a game file: ";
  if (game.problem == ReadProblem::kBadRowCharacter) {
    return start + "board row " + where + " holds a character other than 0, 1 and 2.";
  }
  return start + "position " + where + " holds more than 16 pieces of one colour.";
}

// Stops at the first position that finds no memory; the positions before it stay.
bool RecordAll(const std::vector<Layout>& layouts) {
  for (const Layout& layout : layouts) {
    Position position;
    SetupPosition(position, layout);
    if (!RecordPosition(position)) return false;
  }
  return true;
}

}  // namespace

GameFileContents ReadGameFile(const std::string& path) {
  const file_io::FileText file = file_io::ReadWholeFile(path);
  if (file.status != ReadStatus::kRead) return {false, ReadFailure(path, file.status), {}};
  game_file_format::ParsedGame game;
  try {
    game = game_file_format::ParseGame(file.text);
  } catch (const std::bad_alloc&) {
    return {false, NoMemory(path), {}};
  }
  if (game.problem != ReadProblem::kNone) return {false, Refusal(path, game), {}};
  return {true, {}, std::move(game.layouts)};
}

FileResult SaveGameToFile(const std::string& path) {
  if (file_io::ReplaceFile(path, game_file_format::FormatGame(FirstNode()))) return {true, {}};
  return {false, "Cannot save the game to the file " + Quoted(path) + "."};
}

FileResult LoadGameFromFile(const std::string& path) {
  const GameFileContents contents = ReadGameFile(path);
  if (!contents.ok) return {false, contents.message};
  ResetTurnState(gameState);
  const bool recorded = RecordAll(contents.layouts);
  RewindToFirstNode();
  if (recorded) return {true, {}};
  return {false, "Not enough memory to load every position of the file " + Quoted(path) + "."};
}

}  // namespace loa
