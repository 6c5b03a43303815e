#include "engine/game_state.h"

#include <gtest/gtest.h>

#include <cstring>

namespace loa {
namespace {

TEST(GameState, ProcessStartHoldsOnlyTheStyleAndCaptureValues) {
  const GameState fresh;
  EXPECT_EQ(fresh.styleValue[0], 4);
  EXPECT_EQ(fresh.styleValue[1], 6);
  EXPECT_EQ(fresh.captureValue[0], 6);
  EXPECT_EQ(fresh.captureValue[1], 4);
  EXPECT_EQ(fresh.level, 0);
  EXPECT_EQ(fresh.historyCursor, nullptr);
}

TEST(GameState, StartValuesAreTheWindowDefaults) {
  GameState state;
  state.styleValue[0] = 9;
  state.captureValue[1] = 1;
  state.sideToMove = 1;
  state.selX = 4;
  SetStartValues(state);
  Position start{};
  SetupPosition(start, NormalLayout);
  EXPECT_EQ(std::memcmp(&state.position, &start, sizeof start), 0);
  EXPECT_EQ(state.isHuman[0], 1);
  EXPECT_EQ(state.isHuman[1], 0);
  EXPECT_EQ(state.level, 3);
  EXPECT_EQ(state.showTargets, 1);
  EXPECT_EQ(state.searchDepth, 2);
  EXPECT_EQ(state.sideToMove, 0);
  EXPECT_EQ(state.selX, 0);
  EXPECT_EQ(state.styleValue[0], 9);  // the play style is not a start value
  EXPECT_EQ(state.captureValue[1], 1);
}

TEST(GameState, TurnResetClearsTheSelectionAndKeepsTheSettings) {
  GameState state;
  SetStartValues(state);
  state.selX = 3, state.selY = 4, state.clickX = 5, state.clickY = 6;
  state.pieceSelected = 1, state.moveDirection = 7, state.searchDepth = 9, state.sideToMove = 1;
  state.isHuman[1] = 1, state.level = 6, state.showTargets = 0, state.styleValue[0] = 1;
  ResetTurnState(state);
  EXPECT_EQ(state.selX + state.selY + state.clickX + state.clickY, 0);
  EXPECT_EQ(state.pieceSelected, 0);
  EXPECT_EQ(state.moveDirection, 0);
  EXPECT_EQ(state.searchDepth, 2);
  EXPECT_EQ(state.sideToMove, 0);
  EXPECT_EQ(state.isHuman[1], 1);
  EXPECT_EQ(state.level, 6);
  EXPECT_EQ(state.showTargets, 0);
  EXPECT_EQ(state.styleValue[0], 1);
}

}  // namespace
}  // namespace loa
