#pragma once

#include "engine/position.h"

namespace loa {

// Starts a new game from the layout: the layout becomes the current position with white
// to move and nothing selected. Every layout but the standard one is recorded behind
// the history cursor; the standard new game leaves the history alone, so its first
// move is recorded behind the node the cursor was on.
void StartNewGame(const Layout& layout);

}  // namespace loa
