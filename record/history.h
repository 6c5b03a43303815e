#pragma once

#include <string_view>

#include "engine/game_state.h"
#include "engine/position.h"

namespace loa {

// One recorded position. The list runs over every game played since start-up; the
// first node always holds the standard start position.
struct HistoryNode {
  HistoryNode* next;
  HistoryNode* prev;
  Position position;
};

// The outcome of stepping the cursor: when no step was made, report says why.
struct HistoryStep {
  bool stepped;
  std::string_view report;
};

// Creates the first node from the position and puts the cursor on it.
void InitHistory(const Position& position);

// Records a copy of the position behind the cursor, after freeing every node ahead of
// it, and moves the cursor onto it. Returns false, with the cursor on a node that is
// still the last of the list, when no memory is left for the node.
bool RecordPosition(const Position& position);

// Step the cursor back or forward, copy the node's position into the game state and
// toggle the side to move. At either end nothing changes and the report is
// "already at the beginning of the game" or "already at the end of the game".
HistoryStep TakeBack();
HistoryStep Replay();

HistoryNode* FirstNode();

}  // namespace loa
