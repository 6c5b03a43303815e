#include "ai/play_styles.h"

namespace loa {

const PlayStyle* FindPlayStyle(std::string_view name) {
  for (const PlayStyle& style : kPlayStyles) {
    if (style.name == name) return &style;
  }
  return nullptr;
}

CaptureValues CaptureValuesFor(const PlayStyle& style, const std::array<bool, 2>& isHuman) {
  CaptureValues values{};
  for (int colour = 0; colour < 2; ++colour) {
    values[colour] = isHuman[colour] ? style.humanValue : style.computerValue;
  }
  return values;
}

}  // namespace loa
