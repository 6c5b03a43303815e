#include "cli/game_result.h"

#include "engine/connection.h"

namespace loa::cli {

std::optional<Colour> Winner(const Position& position, Colour lastMover) {
  for (const Colour colour : {lastMover, Opponent(lastMover)}) {
    if (IsConnected(position, PlayerNumber(colour))) return colour;
  }
  return std::nullopt;
}

}  // namespace loa::cli
