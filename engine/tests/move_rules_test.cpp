#include "engine/move_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "testing/position_invariants.h"
#include "testing/positions.h"

namespace loa {
namespace {

using testing::WithPieces;
using enum MoveResult;

class MoveRules : public ::testing::Test {
 protected:
  void SetUp() override { SetupPosition(start, NormalLayout); }

  static bool Unchanged(const Position& before, const Position& after) {
    return std::memcmp(&before, &after, sizeof before) == 0;
  }

  Position start{};
  CaptureValues captureValues{6, 4};
};

TEST_F(MoveRules, StraightMoveUpdatesEveryField) {
  Position position = start;
  EXPECT_EQ(TryMove(position, kWhite, 0, kDown, captureValues), Moved);
  EXPECT_EQ(position.score[0], 32);
  EXPECT_EQ(position.score[1], 24);
  EXPECT_EQ(position.yCount[0], 5);
  EXPECT_EQ(position.yCount[2], 3);
  EXPECT_EQ(position.xCount[1], 2);
  EXPECT_EQ(position.sumDiagCount[1], 1);
  EXPECT_EQ(position.sumDiagCount[3], 3);
  EXPECT_EQ(position.diffDiagCount[6], 1);
  EXPECT_EQ(position.diffDiagCount[8], 3);
  EXPECT_EQ(position.pieces[0][0].x, 1);
  EXPECT_EQ(position.pieces[0][0].y, 2);
  const int noAdjustment[2] = {0, 0};
  EXPECT_TRUE(testing::IsConsistent(position, noAdjustment));
}

struct MoveCase {
  const char* name;
  int player;
  int slot;
  int direction;
  MoveResult result;
  int toX;
  int toY;
};

class StartMoves : public MoveRules, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(StartMoves, GiveTheirResultAndDestination) {
  const MoveCase& move = GetParam();
  Position position = start;
  ASSERT_EQ(TryMove(position, move.player, move.slot, move.direction, captureValues), move.result);
  if (move.result == Illegal || move.result == BadDirection) {
    EXPECT_TRUE(Unchanged(start, position));
    return;
  }
  const Square landed = position.pieces[move.player - 1][move.slot];
  EXPECT_EQ(landed.x, move.toX);
  EXPECT_EQ(landed.y, move.toY);
  EXPECT_EQ(position.cells[CellIndex(move.toX, move.toY)], move.player);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartMoves,
    ::testing::Values(MoveCase{"OverOwnPiecesIntoTheCorner", kWhite, 0, kRight, Moved, 7, 0},
                      MoveCase{"LeftIntoTheOtherCorner", kWhite, 10, kLeft, Moved, 0, 0},
                      MoveCase{"NoDirection", kWhite, 0, kNoDirection, Illegal, 0, 0},
                      MoveCase{"DirectionZero", kWhite, 0, 0, BadDirection, 0, 0},
                      MoveCase{"DirectionTen", kWhite, 0, 10, BadDirection, 0, 0},
                      MoveCase{"OffTheBoard", kBlack, 0, kUpRight, Illegal, 0, 0},
                      MoveCase{"OverTheLeftEdge", kWhite, 2, kLeft, Illegal, 0, 0},
                      MoveCase{"BlackAcrossAnEmptyRow", kBlack, 0, kRight, Moved, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveRules, PlayerZeroIsAcceptedAndChangesNothing) {
  for (int direction = 0; direction <= 10; ++direction) {
    Position position = start;
    EXPECT_EQ(TryMove(position, 0, 3, direction, captureValues), Moved);
    EXPECT_TRUE(Unchanged(start, position));
  }
}

TEST_F(MoveRules, CaptureMovesTheLastSlotIntoTheHoleAndCreditsTheCaptureValue) {
  Position position = start;
  ASSERT_EQ(TryMove(position, kWhite, 2, kDownLeft, captureValues), Captured);
  EXPECT_EQ(position.score[0], 24);
  EXPECT_EQ(position.score[1], 26);
  EXPECT_EQ(position.pieceCount[1], 11);
  EXPECT_EQ(position.pieces[1][1].x, 7);
  EXPECT_EQ(position.pieces[1][1].y, 6);
  EXPECT_EQ(position.pieces[1][11].x, 7);  // the stale slot keeps its square
  EXPECT_EQ(position.pieces[1][11].y, 6);
  EXPECT_EQ(position.xCount[0], start.xCount[0]);
  EXPECT_EQ(position.yCount[2], start.yCount[2]);
  EXPECT_EQ(position.sumDiagCount[2], start.sumDiagCount[2] - 1);  // only the origin left it
  const int adjustment[2] = {0, 4};
  EXPECT_TRUE(testing::IsConsistent(position, adjustment));
}

TEST_F(MoveRules, CaptureReadsTheCaptureValueAtTheMomentOfCapture) {
  // A black piece taken on a square worth 12: its owner loses 12 and gets the value back.
  for (const int value : {4, 9, 1}) {
    captureValues[1] = value;
    Position position = WithPieces({{2, 0, '1'}, {2, 3, '2'}, {2, 6, '1'}});
    const int before = position.score[1];
    ASSERT_EQ(TryMove(position, kWhite, 0, kDown, captureValues), Captured);
    EXPECT_EQ(position.score[1], before - 12 + value);
  }
}

TEST_F(MoveRules, OwnPieceAtTheEndBlocks) {
  Position position = WithPieces({{0, 0, '1'}, {2, 0, '1'}});
  const Position before = position;
  EXPECT_EQ(TryMove(position, kWhite, 0, kRight, captureValues), Illegal);
  EXPECT_TRUE(Unchanged(before, position));
}

TEST_F(MoveRules, EnemyOnTheWayBlocksButEnemyAtTheEndIsCaptured) {
  Position blocked = WithPieces({{0, 0, '1'}, {1, 0, '2'}});
  const Position before = blocked;
  EXPECT_EQ(TryMove(blocked, kWhite, 0, kRight, captureValues), Illegal);
  EXPECT_TRUE(Unchanged(before, blocked));

  Position capture = WithPieces({{0, 0, '1'}, {2, 0, '2'}});
  EXPECT_EQ(TryMove(capture, kWhite, 0, kRight, captureValues), Captured);
  EXPECT_EQ(capture.pieceCount[1], 0);
  EXPECT_EQ(capture.cells[CellIndex(2, 0)], kWhite);
}

TEST_F(MoveRules, StartPositionHasThirtySixMovesForEachColour) {
  for (int colour = kWhite; colour <= kBlack; ++colour) {
    int moved = 0, captured = 0, illegal = 0;
    for (int slot = 0; slot < 12; ++slot)
      for (int direction = 1; direction <= 9; ++direction) {
        Position position = start;
        const MoveResult result = TryMove(position, colour, slot, direction, captureValues);
        moved += result == Moved;
        captured += result == Captured;
        illegal += result == Illegal;
      }
    EXPECT_EQ(moved, 32);
    EXPECT_EQ(captured, 4);
    EXPECT_EQ(illegal, 72);
  }
}

TEST_F(MoveRules, StaleSlotMovesFromTheSquareItStillHolds) {
  for (int colour = kWhite; colour <= kBlack; ++colour) {
    for (int direction = 1; direction <= 9; ++direction) {
      if (direction == kNoDirection) continue;
      Position position = start;
      const bool diagonal = DirectionStep(direction).dx != 0 && DirectionStep(direction).dy != 0;
      const MoveResult result = TryMove(position, colour, 12, direction, captureValues);
      EXPECT_EQ(result, diagonal ? Moved : Illegal)
          << "colour " << colour << " direction " << direction;
      if (diagonal) {
        EXPECT_EQ(position.cells[CellIndex(0, 0)], colour);
      }
    }
  }
}

TEST_F(MoveRules, MoveTargetReadsOneLineCountWithoutChecks) {
  const Square offBoard = MoveTarget(start, 1, 0, kDownLeft);
  EXPECT_EQ(offBoard.x, -1);
  EXPECT_EQ(offBoard.y, 2);
  const Square down = MoveTarget(start, 1, 0, kDown);
  EXPECT_EQ(down.x, 1);
  EXPECT_EQ(down.y, 2);
}

TEST(DirectionTowards, FollowsTheSignsOfTheOffsets) {
  EXPECT_EQ(DirectionTowards(3, 3, 5, 1), kUpRight);
  EXPECT_EQ(DirectionTowards(3, 3, 7, 3), kRight);
  EXPECT_EQ(DirectionTowards(3, 3, 4, 6), kDownRight);  // a knight-like offset still has a code
  EXPECT_EQ(DirectionTowards(3, 3, 3, 0), kUp);
  EXPECT_EQ(DirectionTowards(3, 3, 3, 3), kNoDirection);
  EXPECT_EQ(DirectionTowards(3, 3, 3, 4), kDown);
  EXPECT_EQ(DirectionTowards(3, 3, 0, 0), kUpLeft);
  EXPECT_EQ(DirectionTowards(3, 3, 1, 3), kLeft);
  EXPECT_EQ(DirectionTowards(3, 3, 2, 7), kDownLeft);
  for (int direction = 1; direction <= 9; ++direction) {
    const Step step = DirectionStep(direction);
    EXPECT_EQ(direction, 5 - 3 * step.dx + step.dy);
  }
}

// Random games of live-slot moves keep every field of the record in step with the cells.
TEST_F(MoveRules, LegalMovesKeepTheRecordConsistent) {
  std::mt19937 random(20261222);
  for (int game = 0; game < 50; ++game) {
    Position position = start;
    int adjustment[2] = {0, 0};
    for (int ply = 0; ply < 80; ++ply) {
      const int mover = 1 + ply % 2;
      const int count = position.pieceCount[mover - 1];
      if (count == 0) break;
      for (int attempt = 0; attempt < 200; ++attempt) {
        const int slot = static_cast<int>(random() % count);
        const int direction = 1 + static_cast<int>(random() % 9);
        const MoveResult result = TryMove(position, mover, slot, direction, captureValues);
        if (result == Captured)
          adjustment[Opponent(mover) - 1] += captureValues[Opponent(mover) - 1];
        if (result != Illegal) break;
      }
      ASSERT_TRUE(testing::IsConsistent(position, adjustment)) << "game " << game << " ply " << ply;
    }
  }
}

}  // namespace
}  // namespace loa
