#pragma once

#include <span>
#include <string_view>

#include "engine/position.h"

namespace loa {

struct StartLayout {
  std::string_view name;  // the text of the new-game menu entry
  Layout layout;
};

// The six start layouts, in the order of the new-game menu; "Normal" comes first.
std::span<const StartLayout> StartLayouts();

// The layout of the given menu name, or null when there is none of that name.
const Layout* FindStartLayout(std::string_view name);

// Turns the position a quarter turn clockwise as seen on the screen and sets it up anew:
// a piece on (X, Y) moves to (7 - Y, X).
void RotateCells(Position& position);

}  // namespace loa
