#pragma once

#include <optional>

#include "engine/colour.h"
#include "engine/position.h"

namespace loa::cli {

// Who has won after a move of lastMover: a colour whose pieces form one group. When the
// move joins both colours, the mover wins, as the window judges a person's move.
std::optional<Colour> Winner(const Position& position, Colour lastMover);

}  // namespace loa::cli
