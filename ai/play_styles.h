#pragma once

#include <span>
#include <string_view>

#include "engine/game_state.h"

namespace loa {

// A play style weights captures: computerValue is what a captured piece is worth to a
// colour the computer plays, humanValue to a colour a human plays.
struct PlayStyle {
  std::string_view name;  // the text of the "game style" menu entry
  int computerValue;
  int humanValue;
};

// The four styles in menu order: "kamikaze", "calculator", "normal", "aggressor".
std::span<const PlayStyle> PlayStyles();

const PlayStyle* FindPlayStyle(std::string_view name);

// Makes the style the one in force; it takes effect at the next UpdateCaptureValues.
void ChoosePlayStyle(GameState& state, const PlayStyle& style);

// Lays the style in force onto the two colours according to who plays them.
void UpdateCaptureValues(GameState& state = gameState);

}  // namespace loa
