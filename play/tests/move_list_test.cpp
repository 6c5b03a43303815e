#include "play/move_list.h"

#include <gtest/gtest.h>

#include "play/tests/game_fixture.h"
#include "testing/positions.h"

namespace loa::testing {
namespace {

using MoveListTest = FreshGame;

TEST_F(MoveListTest, ListsTheMovesInNotationWithTheColumnsAlternating) {
  PlayThreeMoves();
  game->NewGame(LayoutNamed("Border"));
  const std::vector<MoveListEntry> list = MoveListOf(game->Record());
  ASSERT_EQ(list.size(), 4u);
  const struct {
    int row;
    Colour column;
    std::optional<std::string> notation;
  } expected[] = {{0, Colour::White, "b8-b6"},
                  {0, Colour::Black, "a7-c7"},
                  {1, Colour::White, "d8-d6"},
                  {1, Colour::Black, std::nullopt}};
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].node, static_cast<int>(i) + 1);
    EXPECT_EQ(list[i].row, expected[i].row) << i;
    EXPECT_EQ(list[i].column, expected[i].column) << i;
    EXPECT_EQ(list[i].notation, expected[i].notation) << i;
  }
}

TEST_F(MoveListTest, GoingToANodeStepsAsTakeBackAndReplayWould) {
  PlayThreeMoves();
  const std::vector<Layout> layouts = ListLayouts();
  for (const int node : {1, 3, 0, 2}) {
    ASSERT_TRUE(game->GoToNode(node));
    EXPECT_EQ(ShownLayout(), layouts[static_cast<std::size_t>(node)]);
    EXPECT_EQ(Side(), node % 2);
    EXPECT_EQ(game->Record().CursorPlace(), node);
  }
  EXPECT_FALSE(game->GoToNode(4));
  EXPECT_FALSE(game->GoToNode(-1));
  EXPECT_EQ(game->Record().CursorPlace(), 2);
}

struct StandingCase {
  const char* name;
  std::vector<PlacedPiece> pieces;
  Colour toMove;
  GameStanding standing;
};

class StandingTest : public FreshGame, public ::testing::WithParamInterface<StandingCase> {};

TEST_P(StandingTest, SaysWhoseTurnItIsOrWhoHasWon) {
  game->StartFrom(LayoutWith(GetParam().pieces));
  game->SetSideToMove(GetParam().toMove);
  EXPECT_EQ(StandingOf(*game), GetParam().standing);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StandingTest,
    ::testing::Values(StandingCase{"WhiteToMove",
                                   {{0, 0, '1'}, {7, 7, '1'}, {0, 7, '2'}, {7, 0, '2'}},
                                   Colour::White,
                                   GameStanding::WhiteToMove},
                      StandingCase{"BlackToMove",
                                   {{0, 0, '1'}, {7, 7, '1'}, {0, 7, '2'}, {7, 0, '2'}},
                                   Colour::Black,
                                   GameStanding::BlackToMove},
                      StandingCase{"WhiteConnected",
                                   {{0, 0, '1'}, {1, 1, '1'}, {0, 7, '2'}, {7, 0, '2'}},
                                   Colour::Black,
                                   GameStanding::WhiteHasWon},
                      StandingCase{"BothConnectedTheMoverWins",
                                   {{0, 0, '1'}, {1, 1, '1'}, {7, 7, '2'}, {6, 6, '2'}},
                                   Colour::White,
                                   GameStanding::BlackHasWon}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveListTest, AHintChangesNothingInTheGame) {
  PlayMove(0, kDown);
  game->SetHuman(Colour::Black, true);
  SilentComputerPlayerView view;
  const Layout before = ShownLayout();
  const std::uint32_t random = game->Computer().Random().State();
  const MoveChoice hint = game->Hint(view);
  EXPECT_EQ(hint.mover, Colour::Black);
  EXPECT_EQ(ShownLayout(), before);
  EXPECT_EQ(game->SideToMove(), Colour::Black);
  EXPECT_EQ(game->SearchDepth(), 2);
  EXPECT_EQ(game->Computer().Random().State(), random);
  EXPECT_EQ(ListLength(), 2);
}

}  // namespace
}  // namespace loa::testing
