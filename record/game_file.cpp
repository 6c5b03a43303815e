#include "record/game_file.h"

#include <algorithm>
#include <new>
#include <utility>

#include "record/file_io.h"
#include "record/game_file_format.h"
#include "record/move_record_text.h"
#include "record/playable_game.h"
#include "record/sgf.h"
#include "record/sgf_syntax.h"
#include "record/text_file.h"
#include "record/text_words.h"

namespace loa {

namespace {

using file_io::ReadStatus;
using game_file_format::ReadProblem;

GameFileProblem ProblemOf(ReadStatus status) {
  switch (status) {
    case ReadStatus::CannotOpen:
      return GameFileProblem::CannotOpen;
    case ReadStatus::NotRegular:
      return GameFileProblem::NotRegular;
    case ReadStatus::TooLarge:
      return GameFileProblem::TooLarge;
    case ReadStatus::NoMemory:
      return GameFileProblem::NoMemory;
    case ReadStatus::Read:
    case ReadStatus::CannotRead:
      break;
  }
  return GameFileProblem::CannotRead;
}

GameFileProblem ProblemOf(ReadProblem problem) {
  return problem == ReadProblem::BadRowCharacter ? GameFileProblem::BadRowCharacter
                                                 : GameFileProblem::TooManyPieces;
}

GameFileContents Refused(GameFileProblem problem, int at = 0, std::string detail = {}) {
  GameFileContents contents;
  contents.problem = problem;
  contents.problemAt = at;
  contents.detail = std::move(detail);
  return contents;
}

GameFileContents ParseLoa(std::string_view text) {
  game_file_format::ParsedGame game = game_file_format::ParseGame(text);
  if (game.problem == ReadProblem::TooManyPositions) {
    return Refused(GameFileProblem::TooLong, game.problemAt,
                   "more than " + std::to_string(file_io::kMaxPositions) + " positions");
  }
  if (game.problem != ReadProblem::None) return Refused(ProblemOf(game.problem), game.problemAt);
  GameFileContents contents;
  contents.game = RecordOfPositions(std::move(game.layouts), Colour::White);
  return contents;
}

GameFileContents ParseSgf(std::string_view text) {
  sgf::Game game = sgf::ReadSgf(text);
  if (game.problem == sgf::Problem::WrongGame) {
    return Refused(GameFileProblem::OtherGame, 0, std::move(game.otherGame));
  }
  if (game.problem != sgf::Problem::None) {
    const bool tooLong = game.problem == sgf::Problem::TooLarge;
    return Refused(tooLong ? GameFileProblem::TooLong : GameFileProblem::NotSgf, 0,
                   std::move(game.message));
  }
  GameFileContents contents;
  contents.game = std::move(game.record);
  contents.format = GameFormat::Sgf;
  return contents;
}

GameFileContents ParseTxt(std::string_view text) {
  if (text_words::WithoutByteOrderMark(text).starts_with(game_file_format::kHeader)) {
    return ParseLoa(text);
  }
  move_record_text::ReadRecord record = move_record_text::ReadMoveRecord(text);
  if (!record.problem.empty()) {
    return Refused(record.tooLong ? GameFileProblem::TooLong : GameFileProblem::NotMoveRecord, 0,
                   std::move(record.problem));
  }
  GameFileContents contents;
  contents.game = std::move(record.game);
  contents.format = GameFormat::Txt;
  return contents;
}

GameText TooLong(std::size_t positions) {
  return GameText{WriteRefusal{WriteProblem::TooLong, {}, positions}, {}};
}

// The text, when the reader of its format takes it back.
GameText ReadableText(std::string text, GameFormat format) {
  if (text.size() > file_io::kMaxFileBytes) {
    return GameText{WriteRefusal{WriteProblem::TooLarge, {}, text.size()}, {}};
  }
  if (format == GameFormat::Sgf) {
    const sgf_syntax::MainLines lines = sgf_syntax::ReadMainLines(text, sgf_syntax::Keep::Nothing);
    if (!lines.ok) return GameText{WriteRefusal{WriteProblem::Unreadable, lines.error}, {}};
  }
  return GameText{{}, std::move(text)};
}

GameFileContents Parse(std::string_view text, GameFormat format) {
  switch (format) {
    case GameFormat::Sgf:
      return ParseSgf(text);
    case GameFormat::Txt:
      return ParseTxt(text);
    case GameFormat::Loa:
      break;
  }
  return ParseLoa(text);
}

// Every format is held to the same rules of what can be played.
GameFileContents Playable(GameFileContents contents) {
  if (!contents.ok()) return contents;
  const UnplayablePosition unplayable = FindUnplayablePosition(contents.game);
  if (unplayable.problem == PositionProblem::None) return contents;
  GameFileContents refused = Refused(GameFileProblem::Unplayable, unplayable.at);
  refused.unplayable = unplayable.problem;
  return refused;
}

}  // namespace

GameFormat FormatOfPath(std::string_view path) {
  if (text_words::EndsWithIgnoringCase(path, ".sgf")) return GameFormat::Sgf;
  if (text_words::EndsWithIgnoringCase(path, ".txt")) return GameFormat::Txt;
  return GameFormat::Loa;
}

// Reading a file close to the size limit can run out of memory; that is an answer for
// the user, not a reason to end the program.
GameFileContents ReadGameFile(const std::string& path) {
  const file_io::FileText file = file_io::ReadWholeFile(path);
  if (file.status != ReadStatus::Read) {
    GameFileContents refused = Refused(ProblemOf(file.status));
    refused.cause = file.cause;
    return refused;
  }
  return ReadGameText(file.text, FormatOfPath(path));
}

GameFileContents ReadGameText(std::string_view text, GameFormat format) {
  try {
    return Playable(Parse(text, format));
  } catch (const std::bad_alloc&) {
    return Refused(GameFileProblem::NoMemory);
  }
}

std::string WhyNotWritable(const GameRecord& game, GameFormat format) {
  switch (format) {
    case GameFormat::Loa:
      if (game.firstSideToMove == Colour::Black) {
        return "the game begins with black to move, and a .loa file stores no side to move: "
               "its games begin with white";
      }
      break;
    case GameFormat::Txt:
      return move_record_text::WhyNotAMoveRecord(game);
    case GameFormat::Sgf:
      break;
  }
  return {};
}

std::string GameFileText(const GameRecord& game, GameFormat format) {
  switch (format) {
    case GameFormat::Sgf:
      return sgf::FormatSgf(game);
    case GameFormat::Txt:
      return move_record_text::FormatMoveRecord(game);
    case GameFormat::Loa:
      break;
  }
  return game_file_format::FormatGame(game.positions);
}

GameText TextOfGame(const GameRecord& game, GameFormat format) {
  if (std::string why = WhyNotWritable(game, format); !why.empty()) {
    return GameText{WriteRefusal{WriteProblem::NotHeld, std::move(why)}, {}};
  }
  if (game.positions.size() > file_io::kMaxPositions) return TooLong(game.positions.size());
  return ReadableText(GameFileText(game, format), format);
}

// A file of the program's own holds the steps' positions themselves, one per step, as
// the history has them, white to move at the first.
GameSaveResult SaveGameToFile(const std::string& path, const History& history,
                              std::span<const PositionNote> notes) {
  const GameFormat format = FormatOfPath(path);
  const std::span<const HistoryStep> steps = history.Steps();
  GameRecord game;
  if (format == GameFormat::Loa) {
    for (const HistoryStep& step : steps) game.positions.push_back(LayoutOf(step.position));
  } else {
    game = RecordOfSteps(steps, notes);
  }
  GameText text = TextOfGame(game, format);
  if (!text.ok()) return GameSaveResult{std::move(text.refusal)};
  return GameSaveResult{{}, file_io::ReplaceTextFile(path, text.text)};
}

}  // namespace loa
