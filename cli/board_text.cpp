#include "cli/board_text.h"

namespace loa::cli {

namespace {

char SquareSymbol(char cell) {
  switch (cell) {
    case '0':
      return '.';
    case '1':
      return 'W';
    case '2':
      return 'B';
    default:
      return '?';
  }
}

}  // namespace

std::string BoardText(const Layout& layout) {
  std::string text;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      if (x > 0) text += ' ';
      text += SquareSymbol(layout[CellIndex(x, y)]);
    }
    text += '\n';
  }
  return text;
}

}  // namespace loa::cli
