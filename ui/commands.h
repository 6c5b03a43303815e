#pragma once

#include <cstddef>

#include "engine/colour.h"

// The commands of the menu bar. The platform tells the window which item was chosen by
// these numbers; they mean nothing else. The commands that choose from a table (a start
// layout, a level, a play style) are numbered by their place in it, each table in a
// range of its own above the single commands.
namespace loa::commands {

enum : int {
  kLoadGame = 1,
  kSaveGame,
  kExit,
  kTakeBack,
  kReplay,
  kRotateBoard,
  kShowMoves,
  kHelp,
  kAbout,
  kMoveList,
  kHint,
  kAnalyseGame,
  kCoordinates,
  kSetUpPosition,
  kAnalysisGraph,
  kRulesAndKeys,
  kPuzzles,
  kPlayerView,
  kMasterStrength,
  kAnalysePosition,
};

constexpr int Player(Colour colour, bool human) {
  return 50 + 2 * IndexOf(colour) + (human ? 0 : 1);
}
constexpr int NewGame(std::size_t layoutIndex) {
  return 100 + static_cast<int>(layoutIndex);
}
constexpr int Level(int level) {
  return 200 + level;
}
constexpr int Style(std::size_t styleIndex) {
  return 300 + static_cast<int>(styleIndex);
}
constexpr int MasterLevel(std::size_t masterIndex) {
  return 220 + static_cast<int>(masterIndex);
}

}  // namespace loa::commands
