#pragma once

#include <cstdint>

#include "engine/position.h"

namespace loa {

// A set of squares as 64 bits: bit (y * 8 + x) stands for the square (x, y), so that
// shifting by one moves a set sideways and shifting by eight moves it up or down.
constexpr std::uint64_t SquareBit(Square square) {
  return std::uint64_t{1} << ((square.y * 8 + square.x) & 63);
}

// The squares next to those of the set in the eight directions, the set's own squares
// counted only where they neighbour one another.
constexpr std::uint64_t Neighbours(std::uint64_t set) {
  constexpr std::uint64_t kNotLeftColumn = ~0x0101010101010101ULL;
  constexpr std::uint64_t kNotRightColumn = ~0x8080808080808080ULL;
  const std::uint64_t sideways = ((set << 1) & kNotLeftColumn) | ((set >> 1) & kNotRightColumn);
  const std::uint64_t around = set | sideways;
  return sideways | (around << 8) | (around >> 8);
}

}  // namespace loa
