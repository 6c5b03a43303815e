#include "record/game_file_format.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "engine/playable.h"
#include "record/file_io.h"

namespace loa::game_file_format {

namespace {

constexpr int kRowLength = 8;
constexpr int kRowsPerPosition = 8;

// The cell values of one position, 0 empty, 1 white, 2 black.
using Cells = std::array<std::int8_t, 64>;

// A cell that is neither empty nor a piece writes nothing.
void AppendBoardLine(std::string& text, const Cells& cells, int line) {
  for (int i = line * kRowLength; i < (line + 1) * kRowLength; ++i) {
    const int cell = cells[i];
    if (cell >= 0 && cell <= kBlack) text += static_cast<char>('0' + cell);
  }
  text += '\n';
}

void AppendNode(std::string& text, const Cells& cells, int number) {
  text += "// Move = " + std::to_string(number) + " \n";
  for (int line = 0; line < kRowsPerPosition; ++line) AppendBoardLine(text, cells, line);
  text += '\n';
}

std::string FormatCells(const std::vector<Cells>& positions) {
  std::string text(kHeader);
  int number = 1;
  for (const Cells& cells : positions) AppendNode(text, cells, number++);
  text += kTrailer;
  return text;
}

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsCellCharacter(char c) {
  return c == '0' || c == '1' || c == '2';
}

// Splits the text at white space, one token per call.
class Tokens {
 public:
  explicit Tokens(std::string_view text) : text_(text) {}

  bool Next(std::string_view& token) {
    while (at_ < text_.size() && IsWhiteSpace(text_[at_])) ++at_;
    const std::size_t start = at_;
    while (at_ < text_.size() && !IsWhiteSpace(text_[at_])) ++at_;
    token = text_.substr(start, at_ - start);
    return !token.empty();
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

bool IsBoardRow(std::string_view token) {
  return token.size() == kRowLength && IsCellCharacter(token.front());
}

bool HoldsOnlyCellCharacters(std::string_view row) {
  return std::all_of(row.begin(), row.end(), IsCellCharacter);
}

ParsedGame Refusal(ReadProblem problem, int at) {
  return ParsedGame{problem, at, {}};
}

}  // namespace

std::string FormatGame(std::span<const Layout> layouts) {
  std::vector<Cells> positions;
  for (const Layout& layout : layouts) {
    Cells& cells = positions.emplace_back();
    std::transform(layout.begin(), layout.end(), cells.begin(),
                   [](char c) { return static_cast<std::int8_t>(c - '0'); });
  }
  return FormatCells(positions);
}

ParsedGame ParseGame(std::string_view text) {
  ParsedGame game;
  Layout layout{};
  int rowsRead = 0;
  Tokens tokens(text);
  for (std::string_view token; tokens.Next(token);) {
    if (!IsBoardRow(token)) continue;
    ++rowsRead;
    if (!HoldsOnlyCellCharacters(token)) return Refusal(ReadProblem::BadRowCharacter, rowsRead);
    const int rowInGroup = (rowsRead - 1) % kRowsPerPosition;
    std::copy(token.begin(), token.end(), layout.begin() + rowInGroup * kRowLength);
    if (rowInGroup + 1 < kRowsPerPosition) continue;
    if (game.layouts.size() == file_io::kMaxPositions) {
      return Refusal(ReadProblem::TooManyPositions, static_cast<int>(game.layouts.size()) + 1);
    }
    if (!FitsPieceLists(layout)) {
      return Refusal(ReadProblem::TooManyPieces, static_cast<int>(game.layouts.size()) + 1);
    }
    game.layouts.push_back(layout);
  }
  return game;
}

}  // namespace loa::game_file_format
