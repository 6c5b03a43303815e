#pragma once

#include <cstdint>

namespace loa {

// One root move: the slot of the moving piece, its direction, and the mover's score
// minus the opponent's after the move.
struct MoveCandidate {
  std::int32_t pieceIndex;
  std::int32_t direction;
  std::int32_t gain;
};

// 16 piece-list slots times the 8 directions that can be legal.
inline constexpr int kMaxCandidates = 128;

}  // namespace loa
