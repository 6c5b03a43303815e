#pragma once

#include <cstdint>

namespace loa::squares {

// The Zobrist numbers of the search boards: one per colour (by IndexOf) and square, and
// one for black to move. The Master's board and the solver's share them, so a key names
// the same position in both.
struct Keys {
  std::uint64_t piece[2][64];
  std::uint64_t blackToMove;
};

constexpr std::uint64_t SplitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

constexpr Keys MakeKeys() {
  Keys keys{};
  std::uint64_t state = 0x4C696E65734F6641ULL;
  for (auto& colour : keys.piece)
    for (std::uint64_t& key : colour) key = SplitMix(state);
  keys.blackToMove = SplitMix(state);
  return keys;
}

inline constexpr Keys kKeys = MakeKeys();

}  // namespace loa::squares
