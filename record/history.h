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

inline constexpr std::string_view kAtBeginningReport = "already at the beginning of the game";
inline constexpr std::string_view kAtEndReport = "already at the end of the game";

// Creates the first node from the position and puts the cursor on it. A list made
// before is freed first, so that this always starts a list of one node. The other
// operations need that node: without memory even for it, the cursor stays null.
void InitHistory(const Position& position);

// Records a copy of the position behind the cursor, after freeing every node ahead of
// it, and moves the cursor onto it. When no memory is left for the node, nothing
// changes and the result is false.
bool RecordPosition(const Position& position);

// Step the cursor back or forward, copy the node's position into the game state and
// toggle the side to move. At either end nothing changes and the report is
// "already at the beginning of the game" or "already at the end of the game".
HistoryStep TakeBack();
HistoryStep Replay();

HistoryNode* FirstNode();

// Puts the cursor on the first node and makes its position the current one, as a
// loaded game starts. The side to move is the caller's business.
void RewindToFirstNode();

// Frees every node and leaves the game state without a cursor. Only a new InitHistory
// makes the history usable again.
void ClearHistory();

}  // namespace loa
