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

SolveOutcome EndgameSolver::ProveWin(const Position& position, Colour toMove, Colour attacker,
                                     int plies, std::uint64_t nodes,
                                     const std::atomic<bool>* cancel) {
  solver::SolverBoard board(squares::PlacementOf(position, toMove));
  solver::NodeBudget budget{0, nodes, cancel};
  solver::ProofSearch<solver::SolverBoard> search(board, table_, budget);
  switch (search.Prove(attacker, plies, nodes).status) {
    case solver::Verdict::Status::Win:
      return SolveOutcome::Win;
    case solver::Verdict::Status::NoWin:
      return SolveOutcome::Loss;
    case solver::Verdict::Status::Unknown:
      break;
  }
  return SolveOutcome::Unknown;
}

}  // namespace loa
