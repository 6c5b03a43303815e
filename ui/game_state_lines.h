#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ai/computer_player_view.h"
#include "engine/colour.h"
#include "play/game.h"

namespace loa {

// The computer's think as the window follows it: who thinks, and the last depth its
// search completed, when it reports depths.
struct Thinking {
  Colour mover = Colour::White;
  std::optional<DepthReport> last;
};

// Who plays the colour: "White: person", "Black: computer, level 3", "Black: Master (1
// second a move)".
std::string PlayerLine(const Game& game, Colour colour);

// The state of the game in the player's view: who plays each colour, where the game
// stands (the proven win when there is one), and while the computer thinks, who thinks,
// the depth and value its search has reached and its best line.
std::vector<std::string> StateLinesOf(const Game& game, const std::optional<Thinking>& thinking);

}  // namespace loa
