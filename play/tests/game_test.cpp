#include "play/game.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "play/tests/game_fixture.h"
#include "testing/positions.h"

namespace loa::testing {
namespace {

using GameTest = FreshGame;

TEST_F(GameTest, StartsWithTheWindowsDefaults) {
  Position start{};
  SetupPosition(start, NormalLayout);
  EXPECT_EQ(std::memcmp(&game->CurrentPosition(), &start, sizeof start), 0);
  EXPECT_EQ(game->SideToMove(), Colour::White);
  EXPECT_TRUE(game->IsHuman(Colour::White));
  EXPECT_FALSE(game->IsHuman(Colour::Black));
  EXPECT_EQ(game->Settings().level, 3);
  EXPECT_TRUE(game->Settings().showTargets);
  EXPECT_EQ(game->Settings().style, &kNormalStyle);
  EXPECT_EQ(game->CurrentCaptureValues(), (CaptureValues{6, 4}));
  EXPECT_EQ(game->SearchDepth(), 2);
  EXPECT_EQ(ListLength(), 1);
}

// A change of style or players takes effect only when the style is laid on again, at
// the next click.
TEST_F(GameTest, CaptureValuesChangeOnlyWhenTheStyleIsLaidOn) {
  game->SetStyle(*FindPlayStyle("aggressor"));
  game->SetHuman(Colour::Black, true);
  EXPECT_EQ(game->CurrentCaptureValues(), (CaptureValues{6, 4}));
  game->ApplyPlayStyle();
  EXPECT_EQ(game->CurrentCaptureValues(), (CaptureValues{1, 1}));
}

TEST_F(GameTest, NewGameResetsTheTurnAndKeepsTheSettings) {
  PlayMove(0, kDown);
  game->SetLevel(5);
  game->SetStyle(*FindPlayStyle("kamikaze"));
  game->NewGame(LayoutNamed("Corner"));
  EXPECT_EQ(ShownLayout(), LayoutNamed("Corner").layout);
  EXPECT_EQ(game->SideToMove(), Colour::White);
  EXPECT_EQ(game->SearchDepth(), 2);
  EXPECT_EQ(game->Settings().level, 5);
  EXPECT_EQ(game->Settings().style, FindPlayStyle("kamikaze"));
}

struct HumanMoveCase {
  const char* name;
  std::vector<PlacedPiece> pieces;
  Square from, to;
  bool accepted;
  HumanMoveOutcome outcome;
};

class HumanMoveTest : public FreshGame, public ::testing::WithParamInterface<HumanMoveCase> {};

// White moves each time; the pieces are set up as a loaded game would be.
TEST_P(HumanMoveTest, IsAcceptedOnlyWhereThePieceLands) {
  const HumanMoveCase& c = GetParam();
  game->StartFrom(LayoutWith(c.pieces));
  EXPECT_EQ(game->AcceptsHumanMove(c.from, c.to), c.accepted);
  if (!c.accepted) return;
  EXPECT_EQ(game->PlayHumanMove(c.from, c.to), c.outcome);
  EXPECT_EQ(game->SideToMove(), Colour::Black);
  EXPECT_EQ(ListLength(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HumanMoveTest,
    ::testing::Values(HumanMoveCase{"GoesOn",
                                    {{0, 0, '1'}, {5, 5, '1'}, {7, 0, '2'}, {0, 7, '2'}},
                                    {0, 0},
                                    {2, 0},
                                    true,
                                    HumanMoveOutcome::GoesOn},
                      HumanMoveCase{"WrongDistance",
                                    {{0, 0, '1'}, {5, 5, '1'}, {7, 0, '2'}, {0, 7, '2'}},
                                    {0, 0},
                                    {3, 0},
                                    false,
                                    HumanMoveOutcome::GoesOn},
                      HumanMoveCase{"OntoAnOwnPieceThatTheMovePasses",
                                    {{0, 0, '1'}, {1, 0, '1'}, {7, 7, '2'}, {0, 7, '2'}},
                                    {0, 0},
                                    {1, 0},
                                    false,
                                    HumanMoveOutcome::GoesOn},
                      HumanMoveCase{"KnightsMove",
                                    {{0, 0, '1'}, {5, 5, '1'}, {7, 0, '2'}, {0, 7, '2'}},
                                    {0, 0},
                                    {1, 2},
                                    false,
                                    HumanMoveOutcome::GoesOn},
                      HumanMoveCase{"ConnectsTheMover",
                                    {{0, 0, '1'}, {3, 3, '1'}, {7, 0, '2'}, {0, 7, '2'}},
                                    {3, 3},
                                    {1, 1},
                                    true,
                                    HumanMoveOutcome::MoverWon},
                      HumanMoveCase{
                          "LeavesTheOpponentConnected",
                          {{0, 0, '1'}, {7, 7, '1'}, {4, 0, '2'}, {5, 0, '2'}, {0, 2, '2'}},
                          {0, 0},
                          {0, 2},
                          true,
                          HumanMoveOutcome::MoverLost}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, ComputerMovePassesTheTurnAndIsRecorded) {
  game->SetLevel(1);
  PlayMove(0, kDown);
  SilentComputerPlayerView view;
  const ComputerPlan plan = Plan(view);
  EXPECT_EQ(plan.mover, Colour::Black);
  const MovePath& path = plan.path;
  ASSERT_TRUE(path.hasPiece);
  EXPECT_EQ(game->CommitComputerMove(plan), ComputerMoveOutcome::GoesOn);
  EXPECT_EQ(game->SideToMove(), Colour::White);
  EXPECT_EQ(game->SearchDepth(), plan.depth);
  EXPECT_EQ(game->CurrentPosition().cells[CellIndex(path.to.x, path.to.y)], kBlack);
  EXPECT_EQ(ListLength(), 3);
}

// A plan holds for the position and side it was made for: one that the game has moved
// away from meanwhile commits nothing.
TEST_F(GameTest, APlanForAnotherPositionOrSideCommitsNothing) {
  game->SetLevel(1);
  PlayMove(0, kDown);
  SilentComputerPlayerView view;
  const ComputerPlan plan = Plan(view);
  EXPECT_EQ(game->SideToMove(), Colour::Black) << "planning passed the turn";
  EXPECT_EQ(ListLength(), 2) << "planning recorded something";
  ASSERT_TRUE(plan.move);
  game->SetSideToMove(Colour::White);
  EXPECT_EQ(game->CommitComputerMove(plan), ComputerMoveOutcome::NotPlayed);
  game->SetSideToMove(Colour::Black);
  game->Rotate();
  EXPECT_EQ(game->CommitComputerMove(plan), ComputerMoveOutcome::NotPlayed);
  EXPECT_EQ(ListLength(), 2);
  for (int quarter = 1; quarter < 4; ++quarter) game->Rotate();
  EXPECT_EQ(game->CommitComputerMove(plan), ComputerMoveOutcome::GoesOn);
  EXPECT_EQ(ListLength(), 3);
  EXPECT_EQ(game->SideToMove(), Colour::White);
}

// Holds the search at its first candidate until the test lets it go on.
class GateView : public SilentComputerPlayerView {
 public:
  void CandidatesToSearch(int count) override { candidates = count; }
  void CandidateStarted() override {
    std::unique_lock lock(mutex_);
    if (started++ > 0) return;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
  }

  void WaitForTheSearch() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return started > 0; });
  }
  void Open() {
    const std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

  int candidates = 0;
  int started = 0;

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
};

// A level-6 search from the start takes seconds; stopped from another thread once it has
// begun, it ends before its second candidate, and the game stays as it was.
TEST_F(GameTest, AThinkStoppedFromAnotherThreadEndsEarlyAndCommitsNothing) {
  for (const int threads : {1, 4}) {
    Restart();
    game->SetHuman(Colour::White, false);
    game->SetLevel(6);
    game->ApplyPlayStyle();
    game->SetThreads(threads);
    std::atomic<bool> stop = false;
    GateView view;
    std::optional<ComputerPlan> plan;
    std::thread worker([&] { plan = Plan(view, &stop); });
    view.WaitForTheSearch();
    stop = true;
    view.Open();
    worker.join();
    EXPECT_TRUE(plan->stopped) << threads;
    EXPECT_EQ(view.started, 1) << "the search went on after the stop, on " << threads;
    EXPECT_GT(view.candidates, 1);
    EXPECT_EQ(game->CommitComputerMove(*plan), ComputerMoveOutcome::NotPlayed);
    EXPECT_EQ(ShownLayout(), NormalLayout);
    EXPECT_EQ(game->SideToMove(), Colour::White);
    EXPECT_EQ(ListLength(), 1);
    EXPECT_EQ(game->SearchDepth(), 2);

    // The request was for that search alone.
    game->SetLevel(1);
    SilentComputerPlayerView silent;
    const ComputerPlan next = Plan(silent);
    EXPECT_FALSE(next.stopped);
    EXPECT_EQ(game->CommitComputerMove(next), ComputerMoveOutcome::GoesOn);
    EXPECT_EQ(ListLength(), 2);
  }
}

// A game with the computer players beside it, as the window and loa-cli own them.
struct PlayedGame {
  Game game;
  ComputerPlayers players;
};

// Both colours played by the computer, one move per click, as loa-cli's self-play does.
std::vector<int> PlayClick(PlayedGame& played) {
  SilentComputerPlayerView view;
  Game& game = played.game;
  game.ApplyPlayStyle();
  const ComputerPlan plan = played.players.Plan(game, LimitsOf(game.Settings()), view);
  game.CommitComputerMove(plan);
  return {plan.path.from.x, plan.path.from.y, plan.path.to.x, plan.path.to.y};
}

void MakeSelfPlay(PlayedGame& played) {
  played.game.SetHuman(Colour::White, false);
  played.game.SetLevel(2);
}

TEST(TwoGames, PlayedInterleavedInOneProcessEachPlayTheirOwnMoves) {
  constexpr int kClicks = 12;
  std::vector<std::vector<int>> alone;
  {
    PlayedGame game;
    MakeSelfPlay(game);
    for (int click = 0; click < kClicks; ++click) alone.push_back(PlayClick(game));
  }
  PlayedGame first;
  PlayedGame second;
  MakeSelfPlay(first);
  MakeSelfPlay(second);
  for (int click = 0; click < kClicks; ++click) {
    EXPECT_EQ(PlayClick(first), alone[click]) << "first game, click " << click;
    EXPECT_EQ(PlayClick(second), alone[click]) << "second game, click " << click;
  }
  EXPECT_EQ(
      std::memcmp(&first.game.CurrentPosition(), &second.game.CurrentPosition(), sizeof(Position)),
      0);
}

}  // namespace
}  // namespace loa::testing
