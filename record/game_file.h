#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/playable.h"
#include "engine/position.h"
#include "record/file_io.h"
#include "record/game_record.h"
#include "record/history.h"

namespace loa {

// Why a game file gave no positions.
enum class GameFileProblem {
  None,
  CannotOpen,
  CannotRead,
  NotRegular,  // a folder, a FIFO, a device
  TooLarge,    // more than file_io::kMaxFileBytes
  NoMemory,
  BadRowCharacter,  // a board row holds a character other than '0', '1', '2'
  TooManyPieces,    // eight rows hold more than 16 pieces of one colour
  NotSgf,           // an .sgf file that is not a Lines of Action game; detail says where
  OtherGame,        // an .sgf record of another game; detail is the value of its GM
  NotMoveRecord,    // a .txt file that is not a record of legal moves; detail says where
  TooLong,     // more positions or nodes than any game (file_io::kMaxPositions); detail says which
  Unplayable,  // a position that no game can be played from (FindUnplayablePosition)
};

// The kinds of game file: the program's own, SGF, and a record of moves in the players'
// notation (record/move_record_text.h).
enum class GameFormat { Loa, Sgf, Txt };

// The format that a file's name tells: ".sgf" and ".txt", in either case, are SGF and a
// move record; any other name is a game file of the program's own, as Load Game has
// always read whatever it was given.
GameFormat FormatOfPath(std::string_view path);

// The game of a file, its positions in file order. A file is refused whole when one of
// its board rows or positions is bad, or when its game cannot be played
// (FindUnplayablePosition); problemAt then names it, counting from 1. Only a
// regular file of at most file_io::kMaxFileBytes is read; anything else, and a lack of
// memory for reading it, is reported at once. A file of the program's own stores no side
// to move: its game starts with white. A .txt file that the program saved before it knew
// move records holds a game file of its own, and is read as one.
struct GameFileContents {
  GameFileProblem problem = GameFileProblem::None;
  int problemAt = 0;
  std::string detail;
  // For a file that cannot be opened or read, the system's words for why
  // (file_io::FileText::cause).
  std::string cause;
  GameRecord game;
  GameFormat format = GameFormat::Loa;                 // the format the game was read in
  PositionProblem unplayable = PositionProblem::None;  // what is wrong with an Unplayable one

  bool ok() const { return problem == GameFileProblem::None; }
};

GameFileContents ReadGameFile(const std::string& path);

// The same for the text of a game file, read from elsewhere, in the format given.
GameFileContents ReadGameText(std::string_view text, GameFormat format);

// Why the game cannot be written in the format without changing it, empty when it can:
// a file of the program's own stores no side to move, so a game that begins with black
// to move cannot be one; a move record holds games of alternating moves, each from a
// start that it names.
std::string WhyNotWritable(const GameRecord& game, GameFormat format);

// The text of a game file of the format, for a game that can be written in it.
std::string GameFileText(const GameRecord& game, GameFormat format);

// Why a game is not written to a file.
enum class WriteProblem {
  None,
  NotHeld,     // the format cannot hold the game; detail says what it lacks
  TooLong,     // more positions (amount) than any file is read with, file_io::kMaxPositions
  TooLarge,    // a text of more bytes (amount) than any file is read with, file_io::kMaxFileBytes
  Unreadable,  // an SGF text that its reader would refuse; detail says why
};

struct WriteRefusal {
  WriteProblem problem = WriteProblem::None;
  std::string detail;
  std::size_t amount = 0;
};

struct GameText {
  WriteRefusal refusal;
  std::string text;  // empty on a refusal
  bool ok() const { return refusal.problem == WriteProblem::None; }
};

// The text of the game in the format, or why it is not written: what the format cannot
// hold, or a text that the program would refuse to read back. Whatever the program
// writes, it reads again.
GameText TextOfGame(const GameRecord& game, GameFormat format);

struct GameSaveResult {
  WriteRefusal refusal;  // a save refused before anything was written
  file_io::SaveResult file = {file_io::SaveStatus::Saved};
  explicit operator bool() const {
    return refusal.problem == WriteProblem::None && static_cast<bool>(file);
  }
};

// Writes the whole history, from its first step to its last, to the file at path, in the
// format that its name tells. A file of the program's own holds every step's position,
// white to move at the first; SGF holds each game as a game tree of its own, with its
// title, moves, sides to move and notes; a move record holds the games' moves. A history
// that the format cannot hold, or that would make a file the program refuses to read, is
// refused before anything is written. The file is written beside the target under a
// temporary name and renamed over it only when everything was written, so a failed save
// leaves the old file as it was; only a regular file that may be written is replaced
// (file_io::ReplaceFile). The notes kept are those of the steps: each given note that
// says something (a fresh analysis), else the note the step was read with.
GameSaveResult SaveGameToFile(const std::string& path, const History& history,
                              std::span<const PositionNote> notes = {});

}  // namespace loa
