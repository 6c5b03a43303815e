#include "ai/solver/solver.h"

#include "ai/solver/solver_board.h"
#include "ai/squares/placement.h"
#include "ai/squares/search_move.h"

namespace loa {

namespace {

// The first try for each side: enough for the short wins of most endgames, small enough
// that the side that does not win wastes little.
constexpr std::uint64_t kFirstSlice = 2'000;

}  // namespace

EndgameSolver::EndgameSolver(std::size_t tableBytes) : table_(tableBytes) {}

SolveResult EndgameSolver::Solve(const Position& position, Colour toMove, const SolveLimits& limits,
                                 const std::atomic<bool>* cancel) {
  solver::SolverBoard board(squares::PlacementOf(position, toMove));
  const solver::SolveSettings settings{limits.nodes, limits.maxPlies, kFirstSlice, limits.shortest};
  solver::SolveDriver<solver::SolverBoard> driver(board, table_, settings, cancel);
  const auto solution = driver.Solve();
  return {solution.outcome, solution.plies, solution.shortest,
          squares::EngineMoves(position, toMove, solution.line), solution.nodes};
}

}  // namespace loa
