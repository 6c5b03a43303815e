#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/colour.h"
#include "play/game.h"

namespace loa {

// One move of the game's history as the move list shows it: the node it leads to and
// its notation. The moves alternate between the columns of white and black from the
// first node on, as the side to move does when the history is stepped through.
struct MoveListEntry {
  int node;  // from 1: the node of the history after the move
  int row;   // from 0
  Colour column;
  std::optional<std::string> notation;  // none where the two positions are not one move apart
};

std::vector<MoveListEntry> MoveListOf(const History& history);

// Where the game stands, in the position shown: whose turn it is, or who has won. The
// side that just moved counts first, as a person's winning move does.
enum class GameStanding { WhiteToMove, BlackToMove, WhiteHasWon, BlackHasWon };

GameStanding StandingOf(const Game& game);

}  // namespace loa
