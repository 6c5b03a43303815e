#pragma once

#include <string>

#include "engine/position.h"

namespace loa::cli {

// The board as eight lines of text, the top row first and the columns from the left:
// '.' an empty square, 'W' a white piece, 'B' a black piece, separated by spaces.
std::string BoardText(const Layout& layout);

}  // namespace loa::cli
