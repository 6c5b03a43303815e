// The Master level in the game: its moves go through the same plan and commit as the six
// levels', a node limit on one thread makes them repeatable, its proven wins are kept for
// the position they count from, and its hint is its own.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "engine/connection.h"
#include "engine/legal_moves.h"
#include "play/computer_players.h"
#include "play/game.h"
#include "play/search_limits.h"
#include "play/tests/game_fixture.h"
#include "testing/positions.h"

namespace loa::testing {
namespace {

// One thread and a node limit: the same position always gets the same move. The move
// time is long enough never to be reached first.
void SetNodeLimitedMaster(Game& game, std::uint64_t nodes = 20000) {
  MasterLevel master;
  master.inForce = true;
  master.moveTimeMs = 600000;
  master.nodes = nodes;
  game.SetMasterLevel(master);
  game.SetThreads(1);
}

ComputerPlan PlanOf(Game& game, ComputerPlayers& players, const std::atomic<bool>* stop = nullptr) {
  SilentComputerPlayerView view;
  return players.Plan(game, LimitsOf(game.Settings()), view, stop);
}

void ComputerPlaysBoth(Game& game) {
  game.SetHuman(Colour::White, false);
  game.SetHuman(Colour::Black, false);
  game.ApplyPlayStyle();
}

std::optional<Move> PlayOnce(Game& game, ComputerPlayers& players) {
  const ComputerPlan plan = PlanOf(game, players);
  EXPECT_FALSE(plan.stopped);
  if (game.CommitComputerMove(plan) == ComputerMoveOutcome::NotPlayed) return std::nullopt;
  return plan.move;
}

// White's three pieces on one edge need three moves to meet; black's seven are spread
// over the board, too far apart to connect first.
Layout WhiteWinsInThreeMoves() {
  return LayoutWith({{0, 0, '1'},
                     {0, 3, '1'},
                     {0, 6, '1'},
                     {7, 0, '2'},
                     {7, 3, '2'},
                     {7, 7, '2'},
                     {4, 7, '2'},
                     {4, 0, '2'},
                     {2, 4, '2'},
                     {5, 4, '2'}});
}

TEST(MasterLevel, PlaysLegalMovesThatARepeatedGameRepeats) {
  std::vector<Move> first;
  for (int round = 0; round < 2; ++round) {
    Game game;
    ComputerPlayers players;
    SetNodeLimitedMaster(game);
    ComputerPlaysBoth(game);
    for (int ply = 0; ply < 6; ++ply) {
      const Position before = game.CurrentPosition();
      const Colour mover = game.SideToMove();
      const std::optional<Move> move = PlayOnce(game, players);
      ASSERT_TRUE(move) << "ply " << ply;
      EXPECT_EQ(FindMove(before, mover, move->from, move->to), move) << "ply " << ply;
      EXPECT_EQ(game.SideToMove(), Opponent(mover));
      EXPECT_EQ(game.Record().CursorStep().move, move);
      EXPECT_GT(game.SearchDepth(), 0);
      if (round == 0) {
        first.push_back(*move);
      } else {
        EXPECT_EQ(*move, first[static_cast<std::size_t>(ply)]) << "ply " << ply;
      }
    }
  }
}

TEST(MasterLevel, AProvenWinIsKeptForThePositionItCountsFrom) {
  Game game;
  ComputerPlayers players;
  SetNodeLimitedMaster(game, 200000);
  game.StartFrom(WhiteWinsInThreeMoves());
  game.SetHuman(Colour::White, false);
  game.ApplyPlayStyle();
  const ComputerPlan plan = PlanOf(game, players);
  ASSERT_TRUE(plan.proven);
  EXPECT_EQ(plan.proven->winner, Colour::White);
  EXPECT_EQ(plan.proven->plies, 5);
  EXPECT_FALSE(game.ProvenWinHere()) << "nothing is proven before the move is played";
  ASSERT_EQ(game.CommitComputerMove(plan), ComputerMoveOutcome::GoesOn);
  const std::optional<ProvenWin> here = game.ProvenWinHere();
  ASSERT_TRUE(here);
  EXPECT_EQ(here->winner, Colour::White);
  EXPECT_EQ(here->plies, 4);
  ASSERT_TRUE(game.TakeBack());
  EXPECT_FALSE(game.ProvenWinHere());
  ASSERT_TRUE(game.Replay());
  game.NewGame(StartLayouts()[1]);
  EXPECT_FALSE(game.ProvenWinHere());
}

// The hint has a Master player of its own: asking for hints leaves the game's moves as
// they would have been.
TEST(MasterLevel, HintsChangeNotTheGamesOwnMoves) {
  std::vector<Move> moves[2];
  for (const bool hints : {false, true}) {
    Game game;
    ComputerPlayers players;
    SetNodeLimitedMaster(game, 5000);
    ComputerPlaysBoth(game);
    for (int ply = 0; ply < 4; ++ply) {
      if (hints) {
        SilentComputerPlayerView view;
        const MovePath path = players.Hint(game, LimitsOf(game.Settings()), view).path;
        ASSERT_TRUE(path.hasPiece);
        EXPECT_TRUE(game.AcceptsHumanMove(path.from, path.to));
      }
      const std::optional<Move> move = PlayOnce(game, players);
      ASSERT_TRUE(move);
      moves[hints].push_back(*move);
    }
  }
  EXPECT_EQ(moves[0], moves[1]);
}

// What the Master player learnt in one game is forgotten when the game begins anew, here
// from a set-up: its next moves are those that fresh players choose.
TEST(MasterLevel, AGameBegunAnewIsPlayedAsFreshPlayersPlayIt) {
  const auto playFour = [](Game& game, ComputerPlayers& players) {
    std::vector<Move> moves;
    for (int ply = 0; ply < 4; ++ply) moves.push_back(PlayOnce(game, players).value());
    return moves;
  };
  const auto begin = [](Game& game) { game.StartFrom(NormalLayout); };
  std::vector<Move> fresh;
  {
    Game game;
    ComputerPlayers players;
    SetNodeLimitedMaster(game, 3000);
    ComputerPlaysBoth(game);
    begin(game);
    fresh = playFour(game, players);
  }
  Game game;
  ComputerPlayers players;
  SetNodeLimitedMaster(game, 3000);
  ComputerPlaysBoth(game);
  playFour(game, players);
  begin(game);
  EXPECT_EQ(playFour(game, players), fresh);
}

// A stop raised before the search ends it at once; its plan commits nothing.
TEST(MasterLevel, AStoppedThinkCommitsNothing) {
  Game game;
  ComputerPlayers players;
  SetNodeLimitedMaster(game, 0);
  ComputerPlaysBoth(game);
  const std::atomic<bool> stop = true;
  const ComputerPlan plan = PlanOf(game, players, &stop);
  EXPECT_TRUE(plan.stopped);
  EXPECT_EQ(game.CommitComputerMove(plan), ComputerMoveOutcome::NotPlayed);
  EXPECT_EQ(game.Record().Steps().size(), 1u);
  EXPECT_EQ(game.SideToMove(), Colour::White);
}

// The full strength, the default, is the Master player itself: the game's moves are those
// that the player chooses at the same limits.
TEST(MasterStrength, TheFullStrengthPlaysTheMastersOwnMoves) {
  Game game;
  ComputerPlayers players;
  SetNodeLimitedMaster(game, 8000);
  ComputerPlaysBoth(game);
  ASSERT_EQ(LimitsOf(game.Settings()).strength, kFullStrength);
  MasterPlayer master(master::TranspositionTable::kDefaultBytes);
  const master::SearchLimits limits = MasterSearchLimits(LimitsOf(game.Settings()));
  for (int ply = 0; ply < 6; ++ply) {
    const MasterChoice expected =
        master.ChooseMove(game.CurrentPosition(), game.SideToMove(), limits);
    EXPECT_EQ(PlayOnce(game, players), expected.move) << "ply " << ply;
  }
}

// A weaker strength's draws belong to the game's computer players: the same seed plays
// the same game, hints draw from their own, and another seed plays another game.
TEST(MasterStrength, AWeakerStrengthRepeatsItsGameForItsSeed) {
  const auto play = [](std::uint64_t seed, bool hints) {
    Game game;
    ComputerPlayers players;
    players.SeedChoices(seed);
    SetNodeLimitedMaster(game, 0);
    MasterLevel master = game.Settings().master;
    master.strength = 1;
    game.SetMasterLevel(master);
    ComputerPlaysBoth(game);
    std::vector<Move> moves;
    for (int ply = 0; ply < 8; ++ply) {
      if (hints) {
        SilentComputerPlayerView view;
        EXPECT_TRUE(players.Hint(game, LimitsOf(game.Settings()), view).path.hasPiece);
      }
      const std::optional<Move> move = PlayOnce(game, players);
      EXPECT_TRUE(move);
      if (move) moves.push_back(*move);
    }
    return moves;
  };
  const std::vector<Move> first = play(5, false);
  EXPECT_EQ(play(5, false), first);
  EXPECT_EQ(play(5, true), first);
  EXPECT_NE(play(6, false), first);
}

}  // namespace
}  // namespace loa::testing
