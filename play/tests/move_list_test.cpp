#include "play/move_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/tests/game_fixture.h"
#include "testing/positions.h"

namespace loa::testing {
namespace {

using MoveListTest = FreshGame;

// The sections as text: "Title:" and then one "N. white black" per row, "-" for an empty
// cell, "?" for a step that was not a move, each cell followed by its node.
std::vector<std::string> Shown(const std::vector<MoveListSection>& sections) {
  std::vector<std::string> lines;
  const auto cell = [](const std::optional<MoveListEntry>& entry) {
    if (!entry) return std::string("-");
    return entry->notation.value_or("?") + "@" + std::to_string(entry->node);
  };
  for (const MoveListSection& section : sections) {
    lines.push_back(section.title + ":");
    for (const MoveListRow& row : section.rows) {
      lines.push_back(std::to_string(row.number) + ". " + cell(row.moves[0]) + " " +
                      cell(row.moves[1]));
    }
  }
  return lines;
}

TEST_F(MoveListTest, ShowsEachGameUnderItsTitleWithEachMoveInItsColoursColumn) {
  PlayThreeMoves();
  game->NewGame(LayoutNamed("Border"));
  EXPECT_EQ(Shown(MoveListOf(game->Record())),
            (std::vector<std::string>{"Normal:", "1. b8-b6@1 a7-c7@2", "2. d8-d6@3 -", "Border:"}));
}

// The standard new game records no step of its own: its first move begins its section,
// and white's moves stay under "White".
TEST_F(MoveListTest, AStandardNewGameBeginsWithItsFirstMove) {
  PlayThreeMoves();
  game->TakeBack();
  game->NewGame(LayoutNamed("Normal"));
  PlayMove(0, kDown);
  PlayMove(0, kRight);
  EXPECT_EQ(
      Shown(MoveListOf(game->Record())),
      (std::vector<std::string>{"Normal:", "1. b8-b6@1 a7-c7@2", "Normal:", "1. b8-b6@3 a7-c7@4"}));
}

TEST_F(MoveListTest, AGameThatBeginsWithBlackLeavesWhitesFirstCellEmpty) {
  game->StartFrom(NormalLayout, "game.sgf");
  game->SetSideToMove(Colour::Black);
  PlayMove(0, kRight);
  PlayMove(0, kDown);
  EXPECT_EQ(Shown(MoveListOf(game->Record())),
            (std::vector<std::string>{"game.sgf:", "1. - a7-c7@2", "2. b8-b6@3 -"}));
}

// After a quarter turn the history cannot tell the move from the position before it.
TEST_F(MoveListTest, AStepThatIsNotAMoveStandsInTheColumnOfTheSideToMove) {
  PlayMove(0, kDown);
  game->Rotate();
  PlayMove(0, kRight);
  const std::vector<std::string> shown = Shown(MoveListOf(game->Record()));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], "1. b8-b6@1 ?@2");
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
  const std::uint32_t random = players->Random().State();
  const ComputerPlan hint = players->Hint(*game, LimitsOf(game->Settings()), view);
  EXPECT_EQ(hint.mover, Colour::Black);
  EXPECT_EQ(ShownLayout(), before);
  EXPECT_EQ(game->SideToMove(), Colour::Black);
  EXPECT_EQ(game->SearchDepth(), 2);
  EXPECT_EQ(players->Random().State(), random);
  EXPECT_EQ(ListLength(), 2);
}

}  // namespace
}  // namespace loa::testing
