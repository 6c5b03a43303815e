#include "engine/start_layouts.h"

namespace loa {

const StartLayout* FindStartLayout(std::string_view cliName) {
  for (const StartLayout& entry : kStartLayouts) {
    if (entry.cliName == cliName) return &entry;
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
