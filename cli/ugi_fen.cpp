#include "cli/ugi_fen.h"

#include <algorithm>

#include "engine/playable.h"
#include "messages/position_messages.h"

namespace loa::cli {

namespace {

char PieceLetter(char cell) {
  return cell == '1' ? 'W' : 'B';
}

// The layout character of a piece letter, or 0 for anything else.
char CellOfLetter(char letter) {
  if (letter == 'W' || letter == 'w') return '1';
  if (letter == 'B' || letter == 'b') return '2';
  return 0;
}

std::string RowText(const Layout& layout, int y) {
  std::string text;
  int empty = 0;
  for (int x = 0; x < 8; ++x) {
    const char cell = layout[CellIndex(x, y)];
    if (cell == '0') {
      ++empty;
      continue;
    }
    if (empty > 0) text += static_cast<char>('0' + empty);
    empty = 0;
    text += PieceLetter(cell);
  }
  if (empty > 0) text += static_cast<char>('0' + empty);
  return text;
}

// Fills row y of the layout from its text; false when the text does not describe
// exactly eight squares.
bool ReadRow(std::string_view text, int y, Layout& layout) {
  int x = 0;
  for (const char c : text) {
    const int run = c >= '1' && c <= '8' ? c - '0' : 1;
    const char cell = c >= '1' && c <= '8' ? '0' : CellOfLetter(c);
    if (cell == 0 || x + run > 8) return false;
    for (int square = 0; square < run; ++square) layout[CellIndex(x++, y)] = cell;
  }
  return x == 8;
}

bool ReadRows(std::string_view rows, Layout& layout) {
  int y = 0;
  for (std::size_t at = 0; at <= rows.size(); ++y) {
    const std::size_t end = std::min(rows.find('/', at), rows.size());
    if (y == 8 || !ReadRow(rows.substr(at, end - at), y, layout)) return false;
    at = end + 1;
  }
  return y == 8;
}

}  // namespace

std::string FenOf(const FenPosition& position) {
  std::string text;
  for (int y = 0; y < 8; ++y) {
    if (y > 0) text += '/';
    text += RowText(position.layout, y);
  }
  return text + (position.sideToMove == Colour::White ? " w" : " b");
}

std::optional<FenPosition> ReadFen(std::string_view rows, std::string_view side,
                                   std::string& problem) {
  FenPosition position{};
  if (!ReadRows(rows, position.layout)) {
    problem = "the rows '" + std::string(rows) + "' are not eight rows of eight squares";
    return std::nullopt;
  }
  if (side == "w" || side == "W") {
    position.sideToMove = Colour::White;
  } else if (side == "b" || side == "B") {
    position.sideToMove = Colour::Black;
  } else {
    problem = "the side to move is w or b, not '" + std::string(side) + "'";
    return std::nullopt;
  }
  if (const PositionProblem unplayable = SetupProblem(position.layout, position.sideToMove);
      unplayable != PositionProblem::None) {
    problem = "no game can begin here: " + messages::PositionProblemPhrase(unplayable);
    return std::nullopt;
  }
  return position;
}

}  // namespace loa::cli
