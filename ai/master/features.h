#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "ai/master/board.h"
#include "ai/master/evaluation.h"
#include "ai/squares/popcount.h"
#include "engine/position.h"

// The evaluation written once for both builds of node_functions.cpp, which inline it.
namespace loa::master::features {

inline constexpr SquareSet kRowZero = 0x0101010101010101ULL;  // y = 0 in every column
inline constexpr SquareSet kRowSeven = 0x8080808080808080ULL;
inline constexpr SquareSet kColumnSeven = 0xFF00000000000000ULL;

// The least sum of distances to the centre of mass that n pieces can have: one piece at
// distance 0, eight at 1, sixteen at 2.
inline constexpr int kLeastDistanceSum[17] = {0, 0,  1,  2,  3,  4,  5,  6, 7,
                                              8, 10, 12, 14, 16, 18, 20, 22};

// Blocks are named by their square of least x and y.
template <bool kPopcount>
[[gnu::always_inline]] inline int Quads(SquareSet set) {
  const SquareSet anchors = ~kRowSeven & ~kColumnSeven;
  const SquareSet a = set;
  const SquareSet b = set >> 8;  // x + 1
  const SquareSet c = set >> 1;  // y + 1
  const SquareSet d = set >> 9;  // x + 1, y + 1
  const SquareSet three = (a & b & (c | d)) | (c & d & (a | b));
  return squares::CountWith<kPopcount>(three & anchors);
}

template <bool kPopcount>
[[gnu::always_inline]] inline int NeighbourPairs(SquareSet set) {
  using squares::CountWith;
  return CountWith<kPopcount>(set & (set >> 8)) +
         CountWith<kPopcount>(set & (set >> 1) & ~kRowSeven) +
         CountWith<kPopcount>(set & (set >> 9) & ~kRowSeven) +
         CountWith<kPopcount>(set & (set >> 7) & ~kRowZero);
}

// [k]: the squares whose x, then y, then centralisation has bit k set; a sum over the
// pieces of one of them is then a few counts.
inline constexpr std::array<SquareSet, 3> kXBit = {0xFF00FF00FF00FF00ULL, 0xFFFF0000FFFF0000ULL,
                                                   0xFFFFFFFF00000000ULL};
inline constexpr std::array<SquareSet, 3> kYBit = {0xAAAAAAAAAAAAAAAAULL, 0xCCCCCCCCCCCCCCCCULL,
                                                   0xF0F0F0F0F0F0F0F0ULL};
inline constexpr auto kCentralisationBit = [] {
  std::array<SquareSet, 4> planes{};
  for (int square = 0; square < 64; ++square)
    for (int k = 0; k < 4; ++k)
      if ((kCentralisation[square >> 3][square & 7] >> k & 1) != 0)
        planes[k] |= SquareSet{1} << square;
  return planes;
}();

// [c][r]: the columns, then the rows, within r of column or row c.
inline constexpr auto kColumnsWithin = [] {
  std::array<std::array<SquareSet, 8>, 8> table{};
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 8; ++r)
      for (int x = 0; x < 8; ++x)
        if (x >= c - r && x <= c + r) table[c][r] |= SquareSet{0xFF} << (8 * x);
  return table;
}();
inline constexpr auto kRowsWithin = [] {
  std::array<std::array<SquareSet, 8>, 8> table{};
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 8; ++r)
      for (int y = 0; y < 8; ++y)
        if (y >= c - r && y <= c + r) table[c][r] |= kRowZero << y;
  return table;
}();

// The sum over the set of `planes[k]`'s bit k: the values whose bits the planes hold.
template <bool kPopcount, std::size_t kBits>
[[gnu::always_inline]] inline int SumOver(SquareSet set,
                                          const std::array<SquareSet, kBits>& planes) {
  int sum = 0;
  for (std::size_t k = 0; k < kBits; ++k)
    sum += squares::CountWith<kPopcount>(set & planes[k]) << k;
  return sum;
}

// The sum of the pieces' distances (the king's) to the square (x, y): a piece at distance
// d lies outside the squares within r for every r below d.
template <bool kPopcount>
[[gnu::always_inline]] inline int DistanceSum(SquareSet set, int x, int y) {
  int sum = 0;
  for (int r = 0; r < 7; ++r) {
    const SquareSet outside = set & ~(kColumnsWithin[x][r] & kRowsWithin[y][r]);
    if (outside == 0) break;
    sum += squares::CountWith<kPopcount>(outside);
  }
  return sum;
}

// The rows (bits by y) that hold a square of the set.
constexpr unsigned RowsOf(SquareSet set) {
  set |= set >> 32;
  set |= set >> 16;
  set |= set >> 8;
  return static_cast<unsigned>(set & 0xFF);
}

// The features of the pieces `own`, with `enemy` the other colour's pieces (FeaturesOf).
template <bool kPopcount>
[[gnu::always_inline]] inline FeatureVector FeaturesWith(SquareSet own, SquareSet enemy) {
  FeatureVector f{};
  const int count = squares::CountWith<kPopcount>(own);
  if (count == 0) return f;
  int moves = 0, captures = 0, blocked = 0;
  for (SquareSet rest = own; rest != 0; rest &= rest - 1) {
    const SquareSet targets = TargetsWith<kPopcount>(own, enemy, std::countr_zero(rest));
    moves += squares::CountWith<kPopcount>(targets);
    captures += squares::CountWith<kPopcount>(targets & enemy);
    blocked += targets == 0 ? 1 : 0;
  }
  const int sumX = SumOver<kPopcount>(own, kXBit), sumY = SumOver<kPopcount>(own, kYBit);
  const int central = SumOver<kPopcount>(own, kCentralisationBit);
  const int minX = std::countr_zero(own) >> 3, maxX = (63 - std::countl_zero(own)) >> 3;
  const unsigned rows = RowsOf(own);
  const int minY = std::countr_zero(rows), maxY = 31 - std::countl_zero(rows);
  const int comX = (2 * sumX + count) / (2 * count);
  const int comY = (2 * sumY + count) / (2 * count);
  const int distance = DistanceSum<kPopcount>(own, comX, comY);
  const float n = static_cast<float>(count);
  f[kGroups] = static_cast<float>(GroupCount(own) - 1);
  f[kConcentration] = static_cast<float>(distance - kLeastDistanceSum[std::min(count, 16)]);
  f[kCentrality] = static_cast<float>(central) / n;
  f[kMassCentre] = kCentralisation[comX][comY];
  f[kQuads] = static_cast<float>(Quads<kPopcount>(own));
  f[kMobility] = static_cast<float>(moves);
  f[kCaptures] = static_cast<float>(captures);
  f[kBlocked] = static_cast<float>(blocked);
  f[kConnectedness] = static_cast<float>(NeighbourPairs<kPopcount>(own)) / n;
  f[kUniformity] = static_cast<float>((maxX - minX + 1) * (maxY - minY + 1));
  f[kPieceCount] = n;
  return f;
}

// The value for the side whose pieces are `own`, to move (Evaluate).
template <bool kPopcount>
[[gnu::always_inline]] inline int EvaluateWith(SquareSet own, SquareSet enemy,
                                               const Weights& weights) {
  const FeatureVector us = FeaturesWith<kPopcount>(own, enemy);
  const FeatureVector them = FeaturesWith<kPopcount>(enemy, own);
  float value = weights.toMove;
  for (int i = 0; i < kFeatureCount; ++i) value += weights.feature[i] * (us[i] - them[i]);
  const int rounded = static_cast<int>(std::lround(value));
  return std::clamp(rounded, -kEvaluationBound, kEvaluationBound);
}

}  // namespace loa::master::features
