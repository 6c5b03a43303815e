#include "ai/solver/solver.h"

#include "ai/solver/solver_board.h"
#include "engine/legal_moves.h"

namespace loa {

namespace {

// The first try for each side: enough for the short wins of most endgames, small enough
// that the side that does not win wastes little.
constexpr std::uint64_t kFirstSlice = 2'000;

}  // namespace

EndgameSolver::EndgameSolver(std::size_t tableBytes) : table_(tableBytes) {}

SolveResult EndgameSolver::Solve(const Position& position, Colour toMove, const SolveLimits& limits,
                                 const std::atomic<bool>* cancel) {
  return Solve(master::Board::FromPosition(position, toMove), position, limits, cancel);
}

SolveResult EndgameSolver::Solve(const master::Board& board, const SolveLimits& limits,
                                 const std::atomic<bool>* cancel) {
  return Solve(board, board.ToPosition(), limits, cancel);
}

SolveResult EndgameSolver::Solve(const master::Board& start, Position position,
                                 const SolveLimits& limits, const std::atomic<bool>* cancel) {
  solver::SolverBoard board(start);
  const solver::SolveSettings settings{limits.nodes, limits.maxPlies, kFirstSlice, limits.shortest};
  solver::SolveDriver<solver::SolverBoard> driver(board, table_, settings, cancel);
  const auto solution = driver.Solve();
  SolveResult result{solution.outcome, solution.plies, solution.shortest, {}, solution.nodes};
  // The line played out on the engine's record names its moves as the rules do.
  Colour mover = start.SideToMove();
  for (const master::Move& step : solution.line) {
    const auto square = [](int cell) {
      return Square{static_cast<std::int8_t>(cell / 8), static_cast<std::int8_t>(cell % 8)};
    };
    const std::optional<Move> move = FindMove(position, mover, square(step.from), square(step.to));
    if (!move) break;
    Play(position, *move, kCellsOnly);
    result.line.push_back(*move);
    mover = Opponent(mover);
  }
  return result;
}

}  // namespace loa
