#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/game_state.h"
#include "engine/move_rules.h"
#include "engine/position.h"
#include "record/history.h"
#include "record/history_allocation.h"

namespace loa::testing {

// The game as the window leaves it at start-up: the standard start, white to move, and
// a history of one node.
class FreshGame : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearHistory();
    gameState = GameState{};
    SetStartValues(gameState);
    InitHistory(gameState.position);
  }

  void TearDown() override {
    history_allocation::SetNodeAllocator(nullptr);
    ClearHistory();
  }

  // Plays the move for the side to move, records it and passes the turn, as the turn
  // flow does.
  static void PlayMove(int slot, int direction) {
    ASSERT_NE(TryMove(gameState.position, gameState.sideToMove + 1, slot, direction), Illegal);
    ASSERT_TRUE(RecordPosition(gameState.position));
    gameState.sideToMove = 1 - gameState.sideToMove;
  }

  // Three moves from the standard start, none of them a capture.
  static void PlayThreeMoves() {
    PlayMove(0, kDown);   // white (1, 0) to (1, 2)
    PlayMove(0, kRight);  // black (0, 1) to (2, 1)
    PlayMove(4, kDown);   // white (3, 0) to (3, 2)
  }

  static int ListLength() {
    int length = 0;
    for (const HistoryNode* node = FirstNode(); node != nullptr; node = node->next) ++length;
    return length;
  }

  // The cells of every node, first to last.
  static std::vector<Layout> ListLayouts() {
    std::vector<Layout> layouts;
    for (const HistoryNode* node = FirstNode(); node != nullptr; node = node->next) {
      layouts.push_back(LayoutOf(node->position));
    }
    return layouts;
  }

  static Layout ShownLayout() { return LayoutOf(gameState.position); }
};

inline HistoryNode* NoMemory() {
  return nullptr;
}

}  // namespace loa::testing
