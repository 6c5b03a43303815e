#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "ai/computer_player_view.h"
#include "ai/move_choice.h"
#include "ai/msvc_random.h"
#include "ai/player/choice_random.h"
#include "ai/player/master_player.h"
#include "play/game.h"
#include "play/search_limits.h"

namespace loa {

// The computer players of one game, owned beside it for as long as it lives: the six
// levels' player, whose generator breaks ties and so decides the game's moves, the
// Master player, and a player of each kind for the hints, so that hints never change the
// game's moves. What the Master players learnt of a game is forgotten once the game
// begins anew (Game::GameStarts).
class ComputerPlayers {
 public:
  // The computer's move for the game's side to move within the limits, worked out
  // without changing the game, so that it may run on a worker thread while another
  // thread reads the game; Game::CommitComputerMove plays it. Raising `stop` from
  // another thread ends the search soon after, and the plan is marked stopped.
  ComputerPlan Plan(const Game& game, const SearchLimits& limits, ComputerPlayerView& view,
                    const std::atomic<bool>* stop = nullptr);
  // The move the computer would choose, found by the hint's players: asking changes
  // nothing in the game, and not the moves its computer plays afterwards either. The
  // capture values are those of the style as the settings lay it on at the next click.
  ComputerPlan Hint(const Game& game, const SearchLimits& limits, ComputerPlayerView& view,
                    const std::atomic<bool>* stop = nullptr);

  // The generator of the game's moves, for a session that carries it into a new game.
  MsvcRandom& Random() { return computer_.Random(); }

  // Makes the game's Master player now, with a table of about the given size and its
  // helper threads for searches on `threads`, or gives the one made that table and those
  // threads, so that no search pays for making them and touching their memory.
  void PrepareMaster(std::size_t tableBytes, int threads);
  // The game begins anew: the Master players forget the last one now, rather than at
  // the next search.
  void NewGame(const Game& game);
  // Off, the Master players never ask the endgame solver.
  void UseSolver(bool use);
  // Seeds the draws of the Master's weaker steps, for the game's moves and the hints.
  void SeedChoices(std::uint64_t seed) {
    masterRandom_.Seed(seed);
    adviserRandom_.Seed(seed);
  }
  // The game's Master player once made; null before.
  const MasterPlayer* Master() const { return master_.get(); }

 private:
  void FollowGame(const Game& game);
  MasterPlayer& Made(std::unique_ptr<MasterPlayer>& player, std::size_t tableBytes);

  ComputerPlayer computer_;
  ComputerPlayer adviser_;
  // The draws of the Master's weaker steps, of the game's moves and of the hints apart.
  ChoiceRandom masterRandom_;
  ChoiceRandom adviserRandom_;
  // Made when first asked for, unless prepared: each holds a transposition table of many
  // megabytes.
  std::unique_ptr<MasterPlayer> master_;
  std::unique_ptr<MasterPlayer> masterAdviser_;
  std::size_t masterTableBytes_ = master::TranspositionTable::kDefaultBytes;
  bool useSolver_ = true;
  std::uint64_t gameStarts_ = 0;  // of the game the Master players' tables belong to
};

}  // namespace loa
