#pragma once

#include <cstdint>

namespace loa {

// The draws of a weakened player's choices (SplitMix64): the same seed gives the same
// draws on every machine and build, so a game of a given seed replays move for move.
class ChoiceRandom {
 public:
  explicit ChoiceRandom(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // A draw from 0 to `bound` inclusive.
  int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound + 1)); }

  void Seed(std::uint64_t seed) { state_ = seed; }

 private:
  std::uint64_t state_;
};

}  // namespace loa
