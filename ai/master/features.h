#pragma once

#include <algorithm>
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

// The features of the pieces `own`, with `enemy` the other colour's pieces (FeaturesOf).
template <bool kPopcount>
[[gnu::always_inline]] inline FeatureVector FeaturesWith(SquareSet own, SquareSet enemy) {
  FeatureVector f{};
  const int count = squares::CountWith<kPopcount>(own);
  if (count == 0) return f;
  int sumX = 0, sumY = 0, central = 0;
  int minX = 7, maxX = 0, minY = 7, maxY = 0;
  int moves = 0, captures = 0, blocked = 0;
  for (SquareSet rest = own; rest != 0; rest &= rest - 1) {
    const int square = std::countr_zero(rest);
    const int x = square >> 3, y = square & 7;
    sumX += x, sumY += y;
    central += kCentralisation[x][y];
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
    const SquareSet targets = TargetsWith<kPopcount>(own, enemy, square);
    moves += squares::CountWith<kPopcount>(targets);
    captures += squares::CountWith<kPopcount>(targets & enemy);
    blocked += targets == 0 ? 1 : 0;
  }
  const int comX = (2 * sumX + count) / (2 * count);
  const int comY = (2 * sumY + count) / (2 * count);
  int distance = 0;
  for (SquareSet rest = own; rest != 0; rest &= rest - 1) {
    const int square = std::countr_zero(rest);
    distance += std::max(std::abs((square >> 3) - comX), std::abs((square & 7) - comY));
  }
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
