#include "record/history.h"

#include <gtest/gtest.h>

#include "engine/start_layouts.h"
#include "play/new_game.h"
#include "record/tests/record_fixture.h"

namespace loa::testing {
namespace {

using HistoryTest = FreshGame;

TEST_F(HistoryTest, AtStartUpEitherStepReportsItsEndAndChangesNothing) {
  const struct {
    HistoryStep (*step)();
    std::string_view report;
  } cases[] = {{TakeBack, kAtBeginningReport}, {Replay, kAtEndReport}};
  HistoryNode* const cursor = gameState.historyCursor;
  for (const auto& c : cases) {
    const HistoryStep result = c.step();
    EXPECT_FALSE(result.stepped);
    EXPECT_EQ(result.report, c.report);
    EXPECT_EQ(gameState.historyCursor, cursor);
    EXPECT_EQ(ShownLayout(), NormalLayout);
    EXPECT_EQ(gameState.sideToMove, 0);
  }
}

TEST_F(HistoryTest, TakeBackAndReplayWalkTheMovesWithTheSideToggled) {
  PlayThreeMoves();
  const std::vector<Layout> layouts = ListLayouts();
  ASSERT_EQ(layouts.size(), 4u);
  for (int node = 2; node >= 0; --node) {
    ASSERT_TRUE(TakeBack().stepped);
    EXPECT_EQ(ShownLayout(), layouts[node]);
    EXPECT_EQ(gameState.sideToMove, node % 2);
  }
  EXPECT_EQ(TakeBack().report, kAtBeginningReport);
  for (int node = 1; node <= 3; ++node) {
    ASSERT_TRUE(Replay().stepped);
    EXPECT_EQ(ShownLayout(), layouts[node]);
  }
  EXPECT_EQ(gameState.sideToMove, 1);
  EXPECT_EQ(Replay().report, kAtEndReport);
}

TEST_F(HistoryTest, MoveAfterTakeBackCutsOffTheNodesAhead) {
  PlayThreeMoves();
  TakeBack();
  TakeBack();
  const Layout before = ShownLayout();
  PlayMove(5, kRight);  // black (0, 6) to (2, 6) instead
  EXPECT_EQ(ListLength(), 3);
  EXPECT_EQ(Replay().report, kAtEndReport);
  ASSERT_TRUE(TakeBack().stepped);
  EXPECT_EQ(ShownLayout(), before);
}

TEST_F(HistoryTest, RecordingChangesNeitherTheShownPositionNorTheSideToMove) {
  Position other;
  SetupPosition(other, *FindStartLayout("Corner"));
  gameState.sideToMove = 1;
  ASSERT_TRUE(RecordPosition(other));
  EXPECT_EQ(ShownLayout(), NormalLayout);
  EXPECT_EQ(gameState.sideToMove, 1);
  EXPECT_EQ(LayoutOf(gameState.historyCursor->position), *FindStartLayout("Corner"));
}

TEST_F(HistoryTest, SteppingLeavesTheSelectionAndSettingsAlone) {
  PlayThreeMoves();
  gameState.pieceSelected = 1;
  gameState.selX = 3;
  gameState.selY = 4;
  gameState.clickX = 5;
  gameState.searchDepth = 4;
  gameState.level = 6;
  TakeBack();
  Replay();
  EXPECT_EQ(gameState.pieceSelected, 1);
  EXPECT_EQ(gameState.selX, 3);
  EXPECT_EQ(gameState.selY, 4);
  EXPECT_EQ(gameState.clickX, 5);
  EXPECT_EQ(gameState.searchDepth, 4);
  EXPECT_EQ(gameState.level, 6);
}

TEST_F(HistoryTest, TheNodeKeepsThePositionFromBeforeARotation) {
  PlayThreeMoves();
  const Layout unrotated = ShownLayout();
  RotateCells(gameState.position);
  TakeBack();
  Replay();
  EXPECT_EQ(ShownLayout(), unrotated);
}

class RecordedNewGameTest : public FreshGame,
                            public ::testing::WithParamInterface<std::string_view> {};

TEST_P(RecordedNewGameTest, TakeBackReturnsToTheGameBefore) {
  StartNewGame(*FindStartLayout(GetParam()));
  EXPECT_EQ(ListLength(), 2);
  const HistoryStep step = TakeBack();
  EXPECT_TRUE(step.stepped);
  EXPECT_EQ(ShownLayout(), NormalLayout);
  EXPECT_EQ(gameState.sideToMove, 1);
  EXPECT_EQ(TakeBack().report, kAtBeginningReport);
}

INSTANTIATE_TEST_SUITE_P(EveryLayoutButNormal, RecordedNewGameTest,
                         ::testing::Values("Border", "Interlaced", "Corner", "Why not ?",
                                           "Fast normal"));

TEST_F(HistoryTest, NormalNewGameIsNotRecorded) {
  PlayMove(0, kDown);
  const Layout beforeNewGame = ShownLayout();
  StartNewGame(NormalLayout);
  EXPECT_EQ(ListLength(), 2);
  PlayMove(2, kDown);  // white (2, 0) to (2, 2)
  ASSERT_TRUE(TakeBack().stepped);
  EXPECT_EQ(ShownLayout(), beforeNewGame);
}

TEST_F(HistoryTest, RunningOutOfMemoryLeavesListAndCursorAsTheyWere) {
  PlayThreeMoves();
  TakeBack();
  TakeBack();
  const std::vector<Layout> layouts = ListLayouts();
  HistoryNode* const cursor = gameState.historyCursor;
  history_allocation::SetNodeAllocator(NoMemory);
  Position other;
  SetupPosition(other, *FindStartLayout("Border"));
  EXPECT_FALSE(RecordPosition(other));
  EXPECT_EQ(gameState.historyCursor, cursor);
  EXPECT_EQ(ListLayouts(), layouts);
  ASSERT_TRUE(Replay().stepped);
  ASSERT_TRUE(Replay().stepped);
  EXPECT_EQ(ShownLayout(), layouts.back());
}

}  // namespace
}  // namespace loa::testing
