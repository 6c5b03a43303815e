#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

#include "ai/master/search.h"
#include "ai/solver/solver.h"
#include "engine/colour.h"
#include "engine/move.h"
#include "engine/position.h"

namespace loa {

// What the Master player chose and what its search found: the value for the mover
// (master::kWinValue - n is a win in n plies, see master::PliesToEnd), the last depth
// completed, the nodes of all threads and the principal variation, the move first.
struct MasterChoice {
  std::optional<Move> move;  // none when the mover has no legal move
  int score = 0;
  int depth = 0;
  std::uint64_t nodes = 0;
  std::vector<Move> pv;
  // What the endgame solver proved, when the search saw the end coming: the winner and the
  // plies to the end with best play. The search's own win scores are not proof, since its
  // prunings leave replies unexamined; only the solver's are.
  std::optional<Colour> provenWinner;
  int provenPlies = 0;
};

// The Master computer player of one game: its search and the transposition table that
// the searches of the game share.
class MasterPlayer {
 public:
  explicit MasterPlayer(std::size_t tableBytes = master::TranspositionTable::kDefaultBytes)
      : search_(tableBytes) {}

  // The mover's move in the position, whose game is not over, within the limits.
  // `observer` hears of every completed depth; `cancel` stops the search as a limit does.
  MasterChoice ChooseMove(const Position& position, Colour mover,
                          const master::SearchLimits& limits,
                          master::SearchObserver* observer = nullptr,
                          const std::atomic<bool>* cancel = nullptr);

  // A new game: what the searches of the last one learnt is forgotten.
  void NewGame() {
    search_.Clear();
    solver_.Clear();
  }

  // A table of about the given size for the searches, emptied.
  void ResizeTable(std::size_t bytes) { search_.ResizeTable(bytes); }
  // Off, a decided game is played by the search alone, without the endgame solver.
  void UseSolver(bool use) { useSolver_ = use; }

  master::MasterSearch& Search() { return search_; }
  const master::MasterSearch& Search() const { return search_; }

 private:
  // Asks the solver, within what is left of the limits, when the search's score says the
  // game is decided; a proven win is then played by its line.
  void Prove(const Position& position, Colour mover, const master::SearchLimits& limits,
             std::chrono::milliseconds spent, const std::atomic<bool>* cancel,
             MasterChoice& choice);

  master::MasterSearch search_;
  EndgameSolver solver_;
  bool useSolver_ = true;
};

}  // namespace loa
