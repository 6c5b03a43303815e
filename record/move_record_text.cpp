#include "record/move_record_text.h"

#include <optional>
#include <vector>

#include "engine/legal_moves.h"
#include "engine/start_layouts.h"
#include "record/file_io.h"
#include "record/move_record_words.h"
#include "record/notation.h"
#include "record/published_setups.h"
#include "record/text_words.h"

namespace loa::move_record_text {

namespace {

using move_record_words::Word;
using move_record_words::WordKind;
using text_words::SameIgnoringCase;

struct NamedStart {
  std::string_view name;
  Layout layout;
  Colour first;
  std::string_view title;  // the name of a game begun from it, as the window names it
};

// The published starts first, the standard one being the record's default.
std::vector<NamedStart> NamedStarts() {
  std::vector<NamedStart> starts = {
      {"standard", published::kStandard, Colour::Black, "standard"},
      {"scrambled-eggs", published::kScrambledEggs, Colour::Black, "scrambled-eggs"}};
  for (const StartLayout& layout : StartLayouts()) {
    starts.push_back({layout.cliName, layout.layout, Colour::White, layout.menuText});
  }
  return starts;
}

std::string NamesOfStarts() {
  std::string names;
  for (const NamedStart& start : NamedStarts()) {
    names += names.empty() ? "" : ", ";
    names += start.name;
  }
  return names;
}

// A word of the text as a message shows it; a long one, which no move or number is, is
// cut short.
std::string Quoted(std::string_view word) {
  constexpr std::size_t kShown = 20;
  std::string quoted = "'";
  quoted += word.substr(0, kShown);
  quoted += word.size() > kShown ? "...'" : "'";
  return quoted;
}

std::string ColourName(Colour colour) {
  return colour == Colour::White ? "white" : "black";
}

class RecordReader {
 public:
  ReadRecord Read(std::string_view text) {
    move_record_words::Words words(text);
    while (const std::optional<Word> word = words.Next()) {
      if (!ReadWord(*word)) return std::move(record_);
    }
    if (record_.game.positions.empty()) StartFrom(NamedStarts().front(), false);
    return std::move(record_);
  }

 private:
  bool Fail(std::string what) {
    record_ = ReadRecord{std::move(what), false, {}};
    return false;
  }

  bool FailLine(int line, const std::string& what) {
    return Fail("line " + std::to_string(line) + ": " + what);
  }

  bool FailMove(const std::string& what) {
    return Fail("move " + std::to_string(MoveNumber()) + ", " + ColourName(side_) + ": " + what);
  }

  int MoveNumber() const { return gameMoves_ / 2 + 1; }

  // The first game starts the record; a later one follows the game before, no move
  // leading into it. A game named by its layout line takes the layout's title.
  bool StartFrom(const NamedStart& start, bool named) {
    GameRecord& game = record_.game;
    if (!game.positions.empty()) {
      if (!CheckRoom()) return false;
      game.moves.push_back(std::nullopt);
    }
    side_ = start.first;
    gameMoves_ = 0;
    result_ = {};
    game.games.push_back(GameBegin{game.positions.size(), std::string(named ? start.title : "")});
    game.positions.push_back(start.layout);
    game.sidesToMove.push_back(side_);
    if (game.positions.size() == 1) game.firstSideToMove = start.first;
    return true;
  }

  bool CheckRoom() {
    if (record_.game.positions.size() < file_io::kMaxPositions) return true;
    FailMove("more than " + std::to_string(file_io::kMaxPositions) + " positions");
    record_.tooLong = true;
    return false;
  }

  // A word of the text read into the game; a result ends the game, so that only its
  // comments and the next game's layout line may follow it.
  bool ReadWord(const Word& word) {
    if (word.kind == WordKind::OpenComment) {
      return FailLine(word.line, "the comment begun with '{' has no '}'");
    }
    if (word.kind == WordKind::Layout) return ReadLayoutLine(word);
    if (record_.game.positions.empty()) StartFrom(NamedStarts().front(), false);
    if (!result_.empty()) {
      return FailLine(word.line, Quoted(word.text) + " follows the result " + Quoted(result_));
    }
    if (word.kind == WordKind::Result) {
      result_ = word.text;
      return true;
    }
    if (word.kind == WordKind::Move) return ReadMove(word.text);
    return ReadNumber(word);
  }

  // A layout line after the first game's moves begins another game.
  bool ReadLayoutLine(const Word& word) {
    for (const NamedStart& start : NamedStarts()) {
      if (SameIgnoringCase(word.text, start.name)) return StartFrom(start, true);
    }
    return FailLine(word.line,
                    Quoted(word.text) + " names no layout; the layouts are " + NamesOfStarts());
  }

  // "12." must stand before the move of the side that began, "12..." before the answer.
  bool ReadNumber(const Word& word) {
    const bool answer = word.kind == WordKind::Continuation;
    if ((gameMoves_ % 2 == 1) == answer && word.number == MoveNumber()) return true;
    return FailLine(word.line, Quoted(word.text) + " stands where move " +
                                   std::to_string(MoveNumber()) + ", " + ColourName(side_) +
                                   ", is due");
  }

  bool ReadMove(std::string_view token) {
    if (!CheckRoom()) return false;
    const std::optional<notation::WrittenMove> written = notation::ReadMove(token);
    if (!written) return FailMove("cannot read " + Quoted(token));
    // Each move is found on the board set up afresh, as the SGF reader finds it, so that
    // the same game read from either file holds the same moves.
    Position position{};
    SetupPosition(position, record_.game.positions.back());
    const notation::CheckedMove checked = notation::CheckMove(position, side_, *written);
    if (checked.check == notation::MoveCheck::NoPieceOfPlayer) {
      return FailMove("no " + ColourName(side_) + " piece stands on " +
                      notation::SquareText(written->from));
    }
    if (!checked.move) {
      return FailMove(notation::SquareText(written->from) + "-" +
                      notation::SquareText(written->to) + " is not a legal move");
    }
    Play(position, *checked.move, kCellsOnly);
    record_.game.moves.push_back(checked.move);
    record_.game.positions.push_back(LayoutOf(position));
    side_ = Opponent(side_);
    record_.game.sidesToMove.push_back(side_);
    ++gameMoves_;
    return true;
  }

  ReadRecord record_;
  Colour side_ = Colour::Black;
  int gameMoves_ = 0;        // of the game being read
  std::string_view result_;  // that ended the game being read, empty while it goes on
};

// The side to move at the first position of the game that begins there: that of its
// first move, where it has one, else the side the record knows.
Colour FirstToMove(const GameRecord& game, std::size_t first, std::size_t end) {
  if (first + 1 < end && game.moves[first]) return game.moves[first]->mover;
  if (first < game.sidesToMove.size()) return game.sidesToMove[first];
  return game.firstSideToMove;
}

// The start that the game's first position and first side to move make.
std::optional<NamedStart> StartOf(const GameRecord& game, std::size_t first, std::size_t end) {
  const Colour side = FirstToMove(game, first, end);
  for (const NamedStart& start : NamedStarts()) {
    if (start.layout == game.positions[first] && start.first == side) return start;
  }
  return std::nullopt;
}

// Why the game that begins at the position cannot begin a move record's game.
std::string WhyNoStart(const GameRecord& game, std::size_t first, std::size_t end,
                       std::size_t number) {
  const std::string subject = number == 0 ? "it" : "game " + std::to_string(number + 1);
  for (const NamedStart& start : NamedStarts()) {
    if (start.layout == game.positions[first]) {
      std::string why = subject + " begins from the ";
      why += start.name;
      return why + " start with " + ColourName(FirstToMove(game, first, end)) + " to move, where " +
             ColourName(start.first) + " begins";
    }
  }
  if (number == 0) return "its first position is none of the starts that a move record names";
  return subject + " begins from a position that is none of the starts that a move record names";
}

// Why a game's later positions are not a move record's moves, empty when they are.
std::string WhyNotMoves(const GameRecord& game, std::size_t first, std::size_t end) {
  Colour side = FirstToMove(game, first, end);
  for (std::size_t i = first; i + 1 < end; ++i) {
    const std::string position = "position " + std::to_string(i + 2);
    if (!game.moves[i]) return position + " is set up, not reached by a move";
    if (game.moves[i]->mover != side) {
      return position + " is reached by a move of " + ColourName(game.moves[i]->mover) + " where " +
             ColourName(side) + " was to move";
    }
    side = Opponent(side);
  }
  return {};
}

void AppendMoves(std::string& text, const GameRecord& game, std::size_t first, std::size_t end) {
  for (std::size_t i = first; i + 1 < end; ++i) {
    const std::size_t ply = i - first;
    if (ply % 2 == 0) text += std::to_string(ply / 2 + 1) + ".";
    text += ' ';
    text += notation::MoveText(*game.moves[i]);
    if (ply % 2 == 1 || i + 2 == end) text += '\n';
  }
}

}  // namespace

ReadRecord ReadMoveRecord(std::string_view text) {
  return RecordReader().Read(text_words::WithoutByteOrderMark(text));
}

std::string WhyNotAMoveRecord(const GameRecord& game) {
  if (game.positions.empty()) return "the game holds no position";
  const std::vector<GameBegin> games = GamesOf(game);
  for (std::size_t g = 0; g < games.size(); ++g) {
    const std::size_t first = games[g].position;
    const std::size_t end = GameEnd(game, games, g);
    if (!StartOf(game, first, end)) return WhyNoStart(game, first, end, g);
    if (std::string why = WhyNotMoves(game, first, end); !why.empty()) return why;
  }
  return {};
}

std::string FormatMoveRecord(const GameRecord& game) {
  std::string text;
  const std::vector<GameBegin> games = GamesOf(game);
  for (std::size_t g = 0; g < games.size(); ++g) {
    const std::size_t first = games[g].position;
    const std::size_t end = GameEnd(game, games, g);
    const NamedStart start = *StartOf(game, first, end);
    // A first game of no moves keeps its line when a game follows, whose line would
    // otherwise begin the record.
    const bool emptyBeforeAnother = first + 1 == end && games.size() > 1;
    if (g > 0 || start.name != NamedStarts().front().name || emptyBeforeAnother) {
      text += "Layout: ";
      text += start.name;
      text += '\n';
    }
    AppendMoves(text, game, first, end);
  }
  return text;
}

}  // namespace loa::move_record_text
