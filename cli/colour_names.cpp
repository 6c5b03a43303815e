#include "cli/colour_names.h"

namespace loa::cli {

std::string_view ColourName(Colour colour) {
  return colour == Colour::White ? "white" : "black";
}

std::optional<Colour> ColourOfName(std::string_view name) {
  for (const Colour colour : {Colour::White, Colour::Black}) {
    if (name == ColourName(colour)) return colour;
  }
  return std::nullopt;
}

}  // namespace loa::cli
