#include "engine/start_layouts.h"

#include <array>

namespace loa {

namespace {

// Each layout is written column by column: the eight characters of a group are one
// column of the board from its top square to its bottom square.
constexpr std::array<StartLayout, 6> kStartLayouts = {{
    {"Normal", NormalLayout},
    {"Border", MakeLayout("2121212110000002200000011000000220000001100000022000000112121212")},
    {"Interlaced", MakeLayout("0000000021000021210000212100002121000021210000212100002100000000")},
    {"Corner", MakeLayout("2220011122000011200000010000000000000000100000021100002211100222")},
    {"Why not ?", MakeLayout("0002200001100110011001100002200000011000022002200220022000011000")},
    {"Fast normal", MakeLayout("0022220000000000100000011000000110000001100000010000000000222200")},
}};

}  // namespace

std::span<const StartLayout> StartLayouts() {
  return kStartLayouts;
}

const Layout* FindStartLayout(std::string_view name) {
  for (const StartLayout& entry : kStartLayouts) {
    if (entry.name == name) return &entry.layout;
  }
  return nullptr;
}

void RotateCells(Position& position) {
  Position rotated{};
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      rotated.cells[CellIndex(x, y)] =
          static_cast<std::int8_t>(position.cells[CellIndex(y, 7 - x)] + '0');
    }
  }
  SetupPosition(rotated);
  position = rotated;
}

}  // namespace loa
