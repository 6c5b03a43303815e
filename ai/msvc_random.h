#pragma once

#include <cstdint>

namespace loa {

// The pseudo-random numbers of the Microsoft C run time's rand(): a 32-bit state that
// starts at 1, advanced as state * 214013 + 2531011, each draw being bits 16 to 30 of
// the new state (0 to 32767). The same draws for the same game make the computer play
// the same moves.
class MsvcRandom {
 public:
  int Next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
  }

  // For tools that replay a fixed run (the benchmark) and for tests; a game never sets it.
  std::uint32_t State() const { return state_; }
  void SetState(std::uint32_t state) { state_ = state; }

 private:
  std::uint32_t state_ = 1;
};

}  // namespace loa
