#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ai/solver/result_table.h"
#include "ai/solver/solve_driver.h"
#include "engine/colour.h"
#include "engine/move.h"
#include "engine/position.h"

namespace loa {

using SolveOutcome = solver::Outcome;

struct SolveLimits {
  // Nodes (positions reached by a move) the solve may spend to find the winner and the
  // shortest win; it stops there, on every machine at the same point. The line of best
  // play may then spend as many again to prove the defender's longest replies.
  std::uint64_t nodes = 2'000'000;
  // No win longer than this many plies is looked for. A longer bound finds longer wins
  // but makes every search tree deeper; on the ends of self-play games a bound of 20
  // proved wins of 15 plies in half the nodes that a bound of 40 took, or where 40 could
  // not within the budget.
  int maxPlies = 20;
  // Whether to go on from the first win found to the shortest one and the defender's
  // longest resistance; a player that only needs a winning move can leave that out.
  bool shortest = true;
};

// The answer for the side to move: Win or Loss in `plies` plies with best play (0 when
// the position is already over), with the line of best play, or Unknown when neither
// side's win was proven within the limits. A proven result always holds; `shortest` is
// false only when the budget ran out before a shorter win could be ruled out, and then
// `plies` is the length of a forced win, possibly not the shortest. A position whose side
// to move has no move at all counts as a win for neither side (a match calls it a draw,
// the window passes the turn), so a proven win never relies on one.
struct SolveResult {
  SolveOutcome outcome = SolveOutcome::Unknown;
  int plies = 0;
  bool shortest = false;
  std::vector<Move> line;  // the moves of best play, to the end of the game
  std::uint64_t nodes = 0;
};

// The endgame solver: proof-number search (PN²) with a table of what it has proven, which
// it keeps from one solve to the next (a player clears it when a new game starts).
class EndgameSolver {
 public:
  explicit EndgameSolver(std::size_t tableBytes = std::size_t{16} << 20);

  // Solves the position with `toMove` to move. The position is not changed. A raised
  // `cancel` stops the solve soon, with what it has proven so far.
  SolveResult Solve(const Position& position, Colour toMove, const SolveLimits& limits,
                    const std::atomic<bool>* cancel = nullptr);

  // Whether `attacker` forces a win within `plies` plies from the position with `toMove`
  // to move, which must not be over: Win, or Loss for a proof that it does not (the
  // defender may still not win), or Unknown when the nodes ran out first. Uses and fills
  // the same table as Solve.
  SolveOutcome ProveWin(const Position& position, Colour toMove, Colour attacker, int plies,
                        std::uint64_t nodes, const std::atomic<bool>* cancel = nullptr);

  void Clear() { table_.Clear(); }

 private:
  solver::ResultTable table_;
};

}  // namespace loa
