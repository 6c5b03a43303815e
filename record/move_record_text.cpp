#include "record/move_record_text.h"

#include <optional>
#include <vector>

#include "engine/legal_moves.h"
#include "engine/start_layouts.h"
#include "record/file_io.h"
#include "record/notation.h"
#include "record/published_setups.h"
#include "record/text_words.h"

namespace loa::move_record_text {

namespace {

using text_words::SameIgnoringCase;
using text_words::Trimmed;

constexpr std::string_view kLayoutKey = "layout:";

struct NamedStart {
  std::string_view name;
  Layout layout;
  Colour first;
};

// The published starts first, the standard one being the record's default.
std::vector<NamedStart> NamedStarts() {
  std::vector<NamedStart> starts = {{"standard", published::kStandard, Colour::Black},
                                    {"scrambled-eggs", published::kScrambledEggs, Colour::Black}};
  for (const StartLayout& layout : StartLayouts()) {
    starts.push_back({layout.cliName, layout.layout, Colour::White});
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

bool IsLayoutLine(std::string_view line) {
  return line.size() >= kLayoutKey.size() &&
         SameIgnoringCase(line.substr(0, kLayoutKey.size()), kLayoutKey);
}

// The leading "12." of a token: the number, and the rest of the token after the dot.
struct Numbered {
  int number;
  std::string_view rest;
};

std::optional<Numbered> MoveNumberOf(std::string_view token) {
  std::size_t digits = 0;
  int number = 0;
  while (digits < token.size() && token[digits] >= '0' && token[digits] <= '9') {
    if (number > 100000000) return std::nullopt;
    number = number * 10 + (token[digits] - '0');
    ++digits;
  }
  if (digits == 0 || digits == token.size() || token[digits] != '.') return std::nullopt;
  return Numbered{number, token.substr(digits + 1)};
}

class RecordReader {
 public:
  ReadRecord Read(std::string_view text) {
    int number = 0;
    bool seenContent = false;
    while (!text.empty()) {
      const std::size_t end = std::min(text.find('\n'), text.size());
      const std::string_view line = Trimmed(text.substr(0, end));
      text.remove_prefix(std::min(end + 1, text.size()));
      ++number;
      if (line.empty()) continue;
      const bool read = IsLayoutLine(line) ? ReadLayoutLine(number, line, seenContent)
                                           : ReadMovesLine(number, line, seenContent);
      if (!read) return std::move(record_);
      seenContent = true;
    }
    if (!seenContent) StartFrom(NamedStarts().front());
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

  int MoveNumber() const { return static_cast<int>(record_.game.moves.size() / 2) + 1; }

  void StartFrom(const NamedStart& start) {
    side_ = start.first;
    record_.game.positions = {start.layout};
    record_.game.firstSideToMove = start.first;
  }

  bool ReadLayoutLine(int line, std::string_view text, bool seenContent) {
    if (seenContent) return FailLine(line, "only the first line may name a layout");
    const std::string_view name = Trimmed(text.substr(kLayoutKey.size()));
    for (const NamedStart& start : NamedStarts()) {
      if (SameIgnoringCase(name, start.name)) {
        StartFrom(start);
        return true;
      }
    }
    return FailLine(line, Quoted(name) + " names no layout; the layouts are " + NamesOfStarts());
  }

  bool ReadMovesLine(int line, std::string_view text, bool seenContent) {
    if (!seenContent) StartFrom(NamedStarts().front());
    return ReadLine(line, text);
  }

  bool ReadLine(int line, std::string_view text) {
    while (true) {
      while (!text.empty() && text_words::IsBlank(text.front())) text.remove_prefix(1);
      if (text.empty()) return true;
      std::size_t end = 0;
      while (end < text.size() && !text_words::IsBlank(text[end])) ++end;
      if (!ReadToken(line, text.substr(0, end))) return false;
      text.remove_prefix(end);
    }
  }

  bool ReadToken(int line, std::string_view token) {
    const std::optional<Numbered> numbered = MoveNumberOf(token);
    if (!numbered) return ReadMove(token);
    const bool due = record_.game.moves.size() % 2 == 0 && numbered->number == MoveNumber();
    if (!due) {
      return FailLine(line, Quoted(std::to_string(numbered->number) + ".") + " stands where move " +
                                std::to_string(MoveNumber()) + ", " + ColourName(side_) +
                                ", is due");
    }
    return numbered->rest.empty() || ReadMove(numbered->rest);
  }

  bool ReadMove(std::string_view token) {
    if (record_.game.positions.size() == file_io::kMaxPositions) {
      FailMove("more than " + std::to_string(file_io::kMaxPositions) + " positions");
      record_.tooLong = true;
      return false;
    }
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
    return true;
  }

  ReadRecord record_;
  Colour side_ = Colour::Black;
};

Colour FirstToMove(const GameRecord& game) {
  if (!game.moves.empty() && game.moves.front()) return game.moves.front()->mover;
  return game.firstSideToMove;
}

// The start that the game's first position and first side to move make.
std::optional<NamedStart> StartOf(const GameRecord& game) {
  const Colour first = FirstToMove(game);
  for (const NamedStart& start : NamedStarts()) {
    if (start.layout == game.positions.front() && start.first == first) return start;
  }
  return std::nullopt;
}

}  // namespace

ReadRecord ReadMoveRecord(std::string_view text) {
  return RecordReader().Read(text_words::WithoutByteOrderMark(text));
}

std::string WhyNotAMoveRecord(const GameRecord& game) {
  if (game.positions.empty()) return "the game holds no position";
  if (!StartOf(game)) {
    for (const NamedStart& start : NamedStarts()) {
      if (start.layout == game.positions.front()) {
        std::string why = "it begins from the ";
        why += start.name;
        return why + " start with " + ColourName(FirstToMove(game)) + " to move, where " +
               ColourName(start.first) + " begins";
      }
    }
    return "its first position is none of the starts that a move record names";
  }
  Colour side = FirstToMove(game);
  for (std::size_t i = 0; i < game.moves.size(); ++i) {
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

std::string FormatMoveRecord(const GameRecord& game) {
  std::string text;
  const NamedStart start = *StartOf(game);
  if (start.name != NamedStarts().front().name) {
    text += "Layout: ";
    text += start.name;
    text += '\n';
  }
  for (std::size_t i = 0; i < game.moves.size(); ++i) {
    if (i % 2 == 0) text += std::to_string(i / 2 + 1) + ".";
    text += ' ';
    text += notation::MoveText(*game.moves[i]);
    if (i % 2 == 1 || i + 1 == game.moves.size()) text += '\n';
  }
  return text;
}

}  // namespace loa::move_record_text
