#include "engine/playable.h"

#include <gtest/gtest.h>

#include "engine/legal_moves.h"
#include "testing/impossible_positions.h"
#include "testing/positions.h"

namespace loa::testing {
namespace {

std::string Row(char piece) {
  return std::string(8, piece);
}

Layout FromColumns(const std::string& text) {
  Layout layout;
  std::copy(text.begin(), text.end(), layout.begin());
  return layout;
}

struct PiecesCase {
  const char* name;
  Layout layout;
  PositionProblem problem;
};

class PiecesProblemTest : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(PiecesProblemTest, EachColourNeedsOneToSixteenPieces) {
  EXPECT_EQ(PiecesProblem(GetParam().layout), GetParam().problem);
  EXPECT_EQ(FitsPieceLists(GetParam().layout),
            GetParam().problem != PositionProblem::TooManyWhite &&
                GetParam().problem != PositionProblem::TooManyBlack);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, PiecesProblemTest,
    ::testing::Values(
        PiecesCase{"Start", NormalLayout, PositionProblem::None},
        PiecesCase{"SeventeenWhite",
                   FromColumns(Row('1') + Row('1') + "10000002" + Row('0') + Row('0') + Row('0') +
                               Row('0') + Row('0')),
                   PositionProblem::TooManyWhite},
        PiecesCase{"SeventeenBlack",
                   FromColumns(Row('2') + Row('2') + "20000001" + Row('0') + Row('0') + Row('0') +
                               Row('0') + Row('0')),
                   PositionProblem::TooManyBlack},
        PiecesCase{"Empty", FromColumns(std::string(64, '0')), PositionProblem::NoWhite},
        PiecesCase{"OneWhite", LayoutWith({{4, 4, '1'}}), PositionProblem::NoBlack},
        PiecesCase{"OneOfEach", LayoutWith({{4, 4, '1'}, {0, 0, '2'}}), PositionProblem::None}),
    [](const auto& info) { return std::string(info.param.name); });

// White in two corners, each shut in by black: no line of white's leads anywhere.
TEST(SetupProblemTest, ASideThatCannotMoveCannotBegin) {
  const Layout shutIn = WhiteShutInCorners();
  EXPECT_EQ(SetupProblem(shutIn, Colour::White), PositionProblem::NoMoveForSide);
  EXPECT_EQ(SetupProblem(shutIn, Colour::Black), PositionProblem::None);
}

// A single piece forms one group: a game cannot begin with it.
TEST(SetupProblemTest, ASinglePieceIsJoinedAlready) {
  const Layout single = LayoutWith({{0, 0, '1'}, {3, 3, '2'}, {5, 5, '2'}});
  EXPECT_EQ(SetupProblem(single, Colour::Black), PositionProblem::WhiteJoined);
}

// Where both colours form one group, the one not to move made the last move and has won.
TEST(WinnerTest, TheColourThatMovedLastCountsFirst) {
  const Position bothJoined = WithPieces({{1, 1, '1'}, {2, 1, '1'}, {5, 5, '2'}, {6, 6, '2'}});
  EXPECT_EQ(Winner(bothJoined, Colour::White), Colour::Black);
  EXPECT_EQ(Winner(bothJoined, Colour::Black), Colour::White);
  const Position blackJoined = WithPieces({{1, 1, '1'}, {3, 3, '1'}, {5, 5, '2'}, {6, 6, '2'}});
  EXPECT_EQ(Winner(blackJoined, Colour::Black), Colour::Black);
  EXPECT_EQ(Winner(StartPosition(), Colour::White), std::nullopt);
}

class DoorCaseTest : public ::testing::TestWithParam<DoorCase> {};

// The verdict on the start that every way into a game gives, and the winner after the
// moves of a game that may begin.
TEST_P(DoorCaseTest, TheStartIsJudgedAndTheWinnerNamed) {
  const DoorCase& c = GetParam();
  EXPECT_EQ(SetupProblem(c.start, c.sideToMove), c.verdict);
  if (c.verdict != PositionProblem::None) return;
  Position position = FromLayout(c.start);
  Colour side = c.sideToMove;
  for (const std::string& text : c.moves) {
    const std::optional<Move> move =
        FindMove(position, side, SquareNamed(text.substr(0, 2)), SquareNamed(text.substr(3)));
    ASSERT_TRUE(move) << text;
    Play(position, *move, kCellsOnly);
    side = Opponent(side);
  }
  EXPECT_EQ(Winner(position, side), c.winner);
}

INSTANTIATE_TEST_SUITE_P(Doors, DoorCaseTest, ::testing::ValuesIn(DoorCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace loa::testing
