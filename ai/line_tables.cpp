#include "ai/line_tables.h"

namespace loa::lines {

namespace {

constexpr bool OnBoard(int x, int y) {
  return x >= 0 && x < 8 && y >= 0 && y < 8;
}

constexpr Tables MakeTables() {
  Tables t{};
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      const int s = CellIndex(x, y);
      for (int kind = 0; kind < 4; ++kind) t.line[kind][s] = squares::kLineTables.line[kind][s];
      for (int pair = 0; pair < 4; ++pair) {
        const int direction = kPairDirections[pair];
        const int ways[2] = {direction, 10 - direction};
        t.pairLine[pair][s] = t.line[KindOf(direction)][s];
        t.pairLines[s][pair] = t.pairLine[pair][s];
        for (int n = 1; n <= 8; ++n) {
          LineMoves& moves = t.moves[pair][s][n];
          for (int way = 0; way < 2; ++way) {
            const Step step = kDirectionSteps[ways[way]];
            const bool reached = OnBoard(x + step.dx * n, y + step.dy * n);
            moves.to[way] = static_cast<std::uint8_t>(
                reached ? CellIndex(x + step.dx * n, y + step.dy * n) : s);
            for (int k = 1; reached && k < n; ++k)
              moves.between[way] |= std::uint64_t{1} << CellIndex(x + step.dx * k, y + step.dy * k);
          }
        }
      }
      for (int lane = 0; lane < 8; ++lane) {
        const int i = kLaneDirection[lane];
        const Step step = kDirectionSteps[i < 4 ? kPairDirections[i] : 10 - kPairDirections[7 - i]];
        for (int k = 1; OnBoard(x + step.dx * k, y + step.dy * k); ++k)
          t.rays[s][lane] |= std::uint64_t{1} << CellIndex(x + step.dx * k, y + step.dy * k);
      }
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
          if ((dx != 0 || dy != 0) && OnBoard(x + dx, y + dy))
            t.near[s] |= std::uint64_t{1} << CellIndex(x + dx, y + dy);
      for (int colour = 0; colour < 2; ++colour) t.value[colour][s] = squareValue[colour][x][y];
      for (int v = -(kMostValue + 1); v <= 2 * kMostValue + 1; ++v)
        for (int colour = 0; colour < 2; ++colour)
          if (t.value[colour][s] >= v)
            t.worth[colour][v + kMostValue + 1] |= (std::uint64_t{1} << s);
      for (int v = -(kMostValue + 1); v <= 3 * kMostValue + 1; ++v)
        if (t.value[0][s] + t.value[1][s] >= v)
          t.worthToBoth[v + kMostValue + 1] |= (std::uint64_t{1} << s);
    }
  }
  return t;
}

}  // namespace

constexpr Tables kTables = MakeTables();

static_assert([] {
  for (int colour = 0; colour < 2; ++colour)
    for (int s = 0; s < 64; ++s)
      if (kTables.value[colour][s] < 0 || kTables.value[colour][s] > kMostValue) return false;
  return true;
}());

}  // namespace loa::lines
