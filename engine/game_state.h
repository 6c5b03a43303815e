#pragma once

#include "engine/position.h"

namespace loa {

struct HistoryNode;

// The one record of the game in progress that every part of the program shares.
// Squares in the selection fields count from 1 (column from the left, row from the
// top); 0 means none.
struct GameState {
  Position position{};
  int sideToMove = 0;            // 0 white, 1 black: the player number minus one
  int isHuman[2] = {};           // [white, black]: 1 human, 0 computer
  int level = 0;                 // 1 to 6
  int showTargets = 0;           // 1 when the reachable squares of a selected piece are marked
  int styleValue[2] = {4, 6};    // [for a computer colour, for a human colour]
  int captureValue[2] = {6, 4};  // [white, black]: what a captured piece is worth to its owner
  int selX = 0;
  int selY = 0;
  int clickX = 0;
  int clickY = 0;
  int pieceSelected = 0;
  int moveDirection = 0;
  int searchDepth = 0;
  HistoryNode* historyCursor = nullptr;
};

extern GameState gameState;

// The values the window gives the game state when it opens: the standard start with
// white to move, white human against black computer, level 3, target markers on.
// The history cursor, the play style and the capture values are left alone.
void SetStartValues(GameState& state);

// What a new game and a loaded game reset: the selection, the last click, the move
// direction, the search depth, and white to move.
void ResetTurnState(GameState& state);

}  // namespace loa
