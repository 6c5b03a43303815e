#include "ai/play_styles.h"

#include <array>

namespace loa {

namespace {

constexpr std::array<PlayStyle, 4> kPlayStyles = {{
    {"kamikaze", 1, 7},
    {"calculator", 9, 9},
    {"normal", 4, 6},
    {"aggressor", 7, 1},
}};

}  // namespace

std::span<const PlayStyle> PlayStyles() {
  return kPlayStyles;
}

const PlayStyle* FindPlayStyle(std::string_view name) {
  for (const PlayStyle& style : kPlayStyles) {
    if (style.name == name) return &style;
  }
  return nullptr;
}

void ChoosePlayStyle(GameState& state, const PlayStyle& style) {
  state.styleValue[0] = style.computerValue;
  state.styleValue[1] = style.humanValue;
}

void UpdateCaptureValues(GameState& state) {
  for (int colour = 0; colour < 2; ++colour) {
    state.captureValue[colour] = state.styleValue[state.isHuman[colour] != 0 ? 1 : 0];
  }
}

}  // namespace loa
