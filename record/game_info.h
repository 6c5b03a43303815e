#pragma once

#include <optional>
#include <string>

#include "engine/colour.h"

namespace loa {

// What a record tells of a game besides its positions, as SGF's game information holds
// it; an empty text tells nothing.
struct GameInfo {
  std::string black;   // who played black
  std::string white;   // who played white
  std::string result;  // as SGF writes it: "B+", "W+R", "0" for a draw, "Void"
  std::string date;    // as SGF writes it: "2026-12-22"
  std::string event;
  std::optional<Colour> resigned;  // the colour that resigned after the game's last position

  bool operator==(const GameInfo&) const = default;
};

}  // namespace loa
