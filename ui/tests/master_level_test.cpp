// The Master level through the window: chosen from the Level menu, it answers a click
// with a legal move, and the move list tells the win it has proved.
#include <gtest/gtest.h>

#include "engine/legal_moves.h"
#include "platform/test_driver.h"
#include "ui/commands.h"
#include "ui/tests/game_window_fixture.h"

namespace loa::testing {
namespace {

namespace driver = platform::testing;

class MasterLevelTest : public GameWindowTest {
 protected:
  // The menu's Master level, held to a node limit on one thread so that its turn is short.
  void ChooseQuickMaster() {
    Choose(commands::MasterLevel(0));
    MasterLevel master = game().Settings().master;
    master.nodes = 20000;
    game().SetMasterLevel(master);
    game().SetThreads(1);
  }
};

TEST_F(MasterLevelTest, AnswersAPersonsMoveWithALegalMove) {
  ChooseQuickMaster();
  ClickSquare(2, 1);
  ClickSquare(2, 3);
  EXPECT_EQ(Side(), 0);
  const std::span<const HistoryStep> steps = game().Record().Steps();
  ASSERT_EQ(steps.size(), 3u);
  const std::optional<Move> reply = steps[2].move;
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->mover, Colour::Black);
  EXPECT_EQ(FindMove(steps[1].position, Colour::Black, reply->from, reply->to), reply);
  const platform::Image image = Drawn();
  for (const loa::Square square : {reply->from, reply->to}) {
    EXPECT_GT(CountColour(image, Marker(square.x + 1, square.y + 1), kBlue), 0);
  }
  EXPECT_EQ(window->Progress().Position(), window->Progress().Maximum());
  EXPECT_TRUE(messages.requests.empty());
}

TEST_F(MasterLevelTest, TheMoveListTellsAProvenWinUntilThePositionChanges) {
  // White's three pieces on the left edge meet in three moves, the first played now;
  // black's seven are spread too far to connect first.
  StartFrom(BoardFromRows({"10002002", "00000000", "00000000", "10000002", "00200200", "00000000",
                           "10000000", "00002002"}));
  Choose(commands::Player(Colour::White, false));
  ChooseQuickMaster();
  Choose(commands::kMoveList);
  ClickSquare(5, 5);
  EXPECT_EQ(Side(), 1);
  EXPECT_EQ(driver::ReadTable(window->MoveList()).footer, "White wins in 2");
  Choose(commands::kTakeBack);
  EXPECT_EQ(driver::ReadTable(window->MoveList()).footer, "White to move");
}

// Level, "Master strength...": the ten strengths, the one in force marked; the one chosen
// is the Master's, in force with it; Cancel changes nothing.
TEST_F(MasterLevelTest, MasterStrengthChoosesAmongTenSteps) {
  EXPECT_EQ(game().Settings().master.strength, 10);
  choices.answers = {std::nullopt, 2, 9};
  Choose(commands::kMasterStrength);
  ASSERT_EQ(choices.requests.size(), 1u);
  EXPECT_EQ(choices.requests[0].caption, "Master strength");
  EXPECT_EQ(choices.requests[0].choices.size(), 10u);
  EXPECT_EQ(choices.requests[0].choices.front(), "1 (about level 6)");
  EXPECT_EQ(choices.requests[0].choices.back(), "10 (full strength)");
  EXPECT_EQ(choices.requests[0].chosen, 9);
  EXPECT_EQ(game().Settings().master.strength, 10);
  EXPECT_FALSE(game().Settings().master.inForce);

  Choose(commands::kMasterStrength);
  EXPECT_EQ(game().Settings().master.strength, 3);
  EXPECT_TRUE(game().Settings().master.inForce);
  EXPECT_TRUE(MenuItemChecked(commands::MasterLevel(0)));
  EXPECT_FALSE(MenuItemChecked(commands::Level(3)));

  Choose(commands::MasterLevel(1));
  Choose(commands::kMasterStrength);
  EXPECT_EQ(choices.requests.back().chosen, 2);
  EXPECT_EQ(game().Settings().master.strength, 10);
  EXPECT_EQ(game().Settings().master.moveTimeMs, 10000);
  EXPECT_TRUE(MenuItemChecked(commands::MasterLevel(1)));
}

// The Master at a weaker strength answers a click with a legal move.
TEST_F(MasterLevelTest, AWeakerMasterAnswersWithALegalMove) {
  choices.answers = {0};
  Choose(commands::kMasterStrength);
  game().SetThreads(1);
  ClickSquare(2, 1);
  ClickSquare(2, 3);
  const std::span<const HistoryStep> steps = game().Record().Steps();
  ASSERT_EQ(steps.size(), 3u);
  const std::optional<Move> reply = steps[2].move;
  ASSERT_TRUE(reply);
  EXPECT_EQ(FindMove(steps[1].position, Colour::Black, reply->from, reply->to), reply);
}

}  // namespace
}  // namespace loa::testing
