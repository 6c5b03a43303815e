#include "messages/file_messages.h"

#include <array>
#include <string_view>

#include "messages/position_messages.h"
#include "messages/printable.h"
#include "record/file_io.h"
#include "record/text_words.h"

namespace loa::messages {

namespace {

std::string Quoted(const std::string& path) {
  std::string quoted = "\"";
  quoted += Printable(path);
  quoted += '"';
  return quoted;
}

// ": " and the system's words for why, where it gave them.
std::string Because(const std::string& cause) {
  return cause.empty() ? std::string() : ": " + Printable(cause);
}

std::string NotAGameFile(const std::string& path) {
  return "The file " + Quoted(path) + " is not a game file: ";
}

// The games that SGF numbers in GM, the first eleven: the ones whose records are met.
std::string SgfGameName(std::string_view number) {
  static constexpr std::array<std::string_view, 11> kNames = {
      "Go",         "Othello",       "chess", "Gomoku or Renju", "Nine Men's Morris",
      "Backgammon", "Chinese chess", "Shogi", "Lines of Action", "Ataxx",
      "Hex"};
  const std::string_view digits = text_words::Trimmed(number);
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (digits == std::to_string(i + 1)) return std::string(kNames[i]);
  }
  return "another game";
}

}  // namespace

std::string ReadProblem(const std::string& path, const GameFileContents& contents) {
  const std::string where = std::to_string(contents.problemAt);
  switch (contents.problem) {
    case GameFileProblem::CannotOpen:
      return "Cannot open the file " + Quoted(path) + " for reading" + Because(contents.cause) +
             ".";
    case GameFileProblem::CannotRead:
      return "Cannot read the file " + Quoted(path) + Because(contents.cause) + ".";
    case GameFileProblem::NotRegular:
      return "Cannot read the file " + Quoted(path) + ": it is not a regular file.";
    case GameFileProblem::TooLarge:
      return "Cannot read the file " + Quoted(path) + ": it is larger than " +
             std::to_string(file_io::kMaxFileBytes >> 20) + " MB, far more than any game.";
    case GameFileProblem::NoMemory:
      return "Not enough memory to read the file " + Quoted(path) + ".";
    case GameFileProblem::BadRowCharacter:
      return NotAGameFile(path) + "board row " + where +
             " holds a character other than 0, 1 and 2.";
    case GameFileProblem::TooManyPieces:
      return NotAGameFile(path) + "position " + where + " holds more than 16 pieces of one colour.";
    case GameFileProblem::NotSgf:
      return "The file " + Quoted(path) +
             " is not a Lines of Action SGF game: " + Printable(contents.detail) + ".";
    case GameFileProblem::OtherGame:
      return "The file " + Quoted(path) + " is not a Lines of Action SGF game: it holds a " +
             "record of " + SgfGameName(contents.detail) + " (GM[" + Printable(contents.detail) +
             "]); Lines Of Action reads SGF of Lines of Action, GM[9].";
    case GameFileProblem::TooLong:
      return "Cannot read the file " + Quoted(path) + ": it holds more than any game, " +
             Printable(contents.detail) + ".";
    case GameFileProblem::NotMoveRecord:
      return "The file " + Quoted(path) +
             " is not a Lines of Action move record: " + Printable(contents.detail) + ".";
    case GameFileProblem::Unplayable:
      return "The file " + Quoted(path) + " holds a game that cannot be played: at position " +
             where + ", " + PositionProblemPhrase(contents.unplayable) + ".";
    case GameFileProblem::None:
      break;
  }
  return {};
}

std::string CannotSave(const std::string& path) {
  return "Cannot save the game to the file " + Quoted(path) + ".";
}

std::string SaveProblem(const std::string& path, const file_io::SaveResult& result) {
  switch (result.status) {
    case file_io::SaveStatus::Saved:
      break;
    case file_io::SaveStatus::SavedAsNewOwner:
      return "The game was saved to the file " + Quoted(path) +
             ", but the file now belongs to you: its owner and group could not be kept.";
    case file_io::SaveStatus::NotRegular:
      return "Cannot save the game to the file " + Quoted(path) +
             ": it is not a regular file, and it was left as it is.";
    case file_io::SaveStatus::ReadOnly:
      return "Cannot save the game to the file " + Quoted(path) + ": it is read-only.";
    case file_io::SaveStatus::Failed:
      return "Cannot save the game to the file " + Quoted(path) + Because(result.cause) + ".";
  }
  return {};
}

std::string SaveProblem(const std::string& path, const GameSaveResult& result) {
  if (result.refusal.problem == WriteProblem::None) return SaveProblem(path, result.file);
  const bool moveRecord =
      result.refusal.problem == WriteProblem::NotHeld && FormatOfPath(path) == GameFormat::Txt;
  return "Cannot save the game to the file " + Quoted(path) + ": " +
         (moveRecord ? "a move record holds only games of moves from the starts it names, and "
                     : "") +
         RefusalReason(result.refusal) + "; nothing was written.";
}

std::string RefusalReason(const WriteRefusal& refusal) {
  switch (refusal.problem) {
    case WriteProblem::NotHeld:
      return Printable(refusal.detail);
    case WriteProblem::TooLong:
      return "it holds " + std::to_string(refusal.amount) + " positions, and Load Game reads " +
             "at most " + std::to_string(file_io::kMaxPositions);
    case WriteProblem::TooLarge:
      return "the file would take " + std::to_string(refusal.amount) + " bytes, and Load Game " +
             "reads at most " + std::to_string(file_io::kMaxFileBytes >> 20) + " MB";
    case WriteProblem::Unreadable:
      return "Load Game could not read the file back: " + Printable(refusal.detail);
    case WriteProblem::None:
      break;
  }
  return {};
}

std::string NoCompletePosition(const std::string& path) {
  return "The file " + Quoted(path) + " holds no complete position.";
}

std::string CannotConvert(const std::string& in, const std::string& out, const std::string& why) {
  return "Cannot convert the file " + Quoted(in) + " to " + Quoted(out) + ": " + why + ".";
}

std::string OutOfMemoryWhileLoading(const std::string& path) {
  return "Not enough memory to load every position of the file " + Quoted(path) + ".";
}

std::string UnreadableArgument() {
  return "A name on the command line is not valid Unicode text: it holds half of a UTF-16 "
         "surrogate pair. Give the file another name.";
}

}  // namespace loa::messages
