#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/move_rules.h"

namespace loa {

// A play style weights captures: computerValue is what a captured piece is worth to a
// colour the computer plays, humanValue to a colour a human plays.
struct PlayStyle {
  std::string_view name;  // the text of the "game style" menu entry and the command-line name
  int computerValue;
  int humanValue;
};

inline constexpr std::array<PlayStyle, 4> kPlayStyles = {{
    {"kamikaze", 1, 7},
    {"calculator", 9, 9},
    {"normal", 4, 6},
    {"aggressor", 7, 1},
}};

// The style in force when the program starts.
inline constexpr const PlayStyle& kNormalStyle = kPlayStyles[2];

// The four styles in menu order: "kamikaze", "calculator", "normal", "aggressor".
constexpr std::span<const PlayStyle> PlayStyles() {
  return kPlayStyles;
}

// The style of a name typed by a user; null when there is none of that name.
const PlayStyle* FindPlayStyle(std::string_view name);

// The style laid onto the two colours according to who plays them, [white, black].
CaptureValues CaptureValuesFor(const PlayStyle& style, const std::array<bool, 2>& isHuman);

}  // namespace loa
