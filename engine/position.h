#pragma once

#include <array>
#include <cstdint>

namespace loa {

inline constexpr int kWhite = 1;
inline constexpr int kBlack = 2;
inline constexpr int kSlotsPerColour = 16;

// A piece's square: x is the column from the left, y the row from the top, both 0 to 7.
struct Square {
  std::int8_t x;
  std::int8_t y;

  friend bool operator==(const Square&, const Square&) = default;
};

inline constexpr Square SquareAt(int x, int y) {
  return Square{static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
}

inline constexpr bool OnBoard(Square square) {
  return (static_cast<unsigned>(square.x) | static_cast<unsigned>(square.y)) < 8u;
}

// One game position as a plain value, copied whole. Besides the cells it carries the
// piece count of every line (which gives each move its length), one piece list per
// colour and one score per colour. Per-colour arrays hold white first.
struct Position {
  std::int8_t cells[64];  // index x * 8 + y; 0 empty, 1 white, 2 black
  std::int32_t score[2];
  std::int32_t xCount[8];
  std::int32_t yCount[8];
  std::int32_t sumDiagCount[15];   // index x + y
  std::int32_t diffDiagCount[15];  // index y - x + 7
  std::int32_t pieceCount[2];
  // Slots 0 .. pieceCount - 1 are live; the others keep whatever they last held and
  // are copied along with the record, because the move choice reads them.
  Square pieces[2][kSlotsPerColour];
};

// 64 characters '0', '1', '2'; character i describes cell i (x = i / 8, y = i % 8).
using Layout = std::array<char, 64>;

inline constexpr int CellIndex(int x, int y) {
  return x * 8 + y;
}
inline constexpr int CellIndex(Square square) {
  return CellIndex(square.x, square.y);
}
inline constexpr int Opponent(int player) {
  return 3 - player;
}

// The centralisation of a square, indexed [x][y]: 0 in the corners, 13 in the centre.
// It is symmetric in x and y.
inline constexpr std::int8_t kCentralisation[8][8] = {
    {0, 1, 2, 3, 3, 2, 1, 0},       {1, 8, 9, 10, 10, 9, 8, 1},     {2, 9, 11, 12, 12, 11, 9, 2},
    {3, 10, 12, 13, 13, 12, 10, 3}, {3, 10, 12, 13, 13, 12, 10, 3}, {2, 9, 11, 12, 12, 11, 9, 2},
    {1, 8, 9, 10, 10, 9, 8, 1},     {0, 1, 2, 3, 3, 2, 1, 0},
};

// The value of a square for a colour, indexed [colour - 1][x][y]; both colours use the
// same table.
inline constexpr auto squareValue = [] {
  std::array<std::array<std::array<std::int8_t, 8>, 8>, 2> table{};
  for (auto& colour : table)
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 8; ++y) colour[x][y] = kCentralisation[x][y];
  return table;
}();

// Builds a layout from a 64-character literal.
constexpr Layout MakeLayout(const char (&text)[65]) {
  Layout layout{};
  for (int i = 0; i < 64; ++i) layout[i] = text[i];
  return layout;
}

// The standard start: white on the top and bottom rows, black on the left and right
// columns, corners empty.
inline constexpr Layout NormalLayout =
    MakeLayout("0222222010000001100000011000000110000001100000011000000102222220");

// Rebuilds every field of the record from the layout characters held in its cells.
// A colour's pieces beyond the sixteenth are left off the board, so a piece list can
// never overflow and the record stays consistent.
void SetupPosition(Position& position);

// Writes the layout into the cells of the record and sets it up.
void SetupPosition(Position& position, const Layout& layout);

// A record set up from the layout.
Position PositionOf(const Layout& layout);

// The live slot of the colour's piece list that holds the square; -1 when the colour is
// not 1 or 2 or none of its pieces stands there.
int LiveSlotAt(const Position& position, int colour, Square square);

// The cells of a position written back as layout characters.
Layout LayoutOf(const Position& position);

}  // namespace loa
