#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/position.h"

namespace loa {

struct StartLayout {
  std::string_view menuText;  // the text of the new-game menu entry
  std::string_view cliName;   // the name the command line takes
  Layout layout;
};

// Each layout is written column by column: the eight characters of a group are one
// column of the board from its top square to its bottom square.
inline constexpr std::array<StartLayout, 6> kStartLayouts = {{
    {"Normal", "normal", NormalLayout},
    {"Border", "border",
     MakeLayout("2121212110000002200000011000000220000001100000022000000112121212")},
    {"Interlaced", "interlaced",
     MakeLayout("0000000021000021210000212100002121000021210000212100002100000000")},
    {"Corner", "corner",
     MakeLayout("2220011122000011200000010000000000000000100000021100002211100222")},
    {"Why not ?", "why-not",
     MakeLayout("0002200001100110011001100002200000011000022002200220022000011000")},
    {"Fast normal", "fast-normal",
     MakeLayout("0022220000000000100000011000000110000001100000010000000000222200")},
}};

// The six start layouts, in the order of the new-game menu; "Normal" comes first.
constexpr std::span<const StartLayout> StartLayouts() {
  return kStartLayouts;
}

// The standard start, which a new game does not record in the history.
constexpr bool IsStandardStart(const StartLayout& start) {
  return &start == &kStartLayouts[0];
}

// The layout of a command-line name; null when there is none of that name.
const StartLayout* FindStartLayout(std::string_view cliName);

// Turns the position a quarter turn clockwise as seen on the screen and sets it up anew:
// a piece on (X, Y) moves to (7 - Y, X).
void RotateCells(Position& position);

}  // namespace loa
