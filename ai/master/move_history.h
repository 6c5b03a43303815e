#pragma once

#include <cstdint>

#include "ai/master/board.h"

namespace loa::master {

// The quiet moves that refuted nodes, by side and squares, weighted by the depth searched
// below them: the order of quiet moves. Kept across the searches of a game, since the
// moves that refuted nodes one move ago mostly still do; halved at each search so that
// the newer ones count more.
class MoveHistory {
 public:
  int Score(int side, Move move) const { return scores_[side][move.from][move.to]; }

  void Reward(int side, Move move, int depth) {
    std::int32_t& value = scores_[side][move.from][move.to];
    value += depth * depth;
    if (value >= kCeiling) Halve();
  }

  void Halve() {
    for (auto& colour : scores_)
      for (auto& from : colour)
        for (std::int32_t& value : from) value /= 2;
  }

  void Clear() { *this = MoveHistory{}; }

 private:
  // Below the killer moves' order (see the search's move order).
  static constexpr std::int32_t kCeiling = 1 << 26;

  std::int32_t scores_[2][64][64] = {};
};

}  // namespace loa::master
