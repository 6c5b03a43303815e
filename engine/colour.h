#pragma once

namespace loa {

// A side of the game. Its value is the player number that the position's cells hold, so
// per-colour arrays are indexed by the value minus one.
enum class Colour : int { White = 1, Black = 2 };

constexpr Colour Opponent(Colour colour) {
  return colour == Colour::White ? Colour::Black : Colour::White;
}

constexpr int PlayerNumber(Colour colour) {
  return static_cast<int>(colour);
}

constexpr int IndexOf(Colour colour) {
  return static_cast<int>(colour) - 1;
}

// The colour of player number 1 or 2.
constexpr Colour ColourOfPlayer(int player) {
  return player == 1 ? Colour::White : Colour::Black;
}

}  // namespace loa
