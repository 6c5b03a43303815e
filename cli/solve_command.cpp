#include "cli/solve_command.h"

#include "ai/solver/solver.h"
#include "record/notation.h"

namespace loa::cli {

std::string SolveAnswer(const Position& position, Colour toMove, std::uint64_t nodes) {
  EndgameSolver solver;
  const SolveResult result = solver.Solve(position, toMove, SolveLimits{nodes});
  if (result.outcome == SolveOutcome::Unknown) return "unknown";
  std::string answer = result.outcome == SolveOutcome::Win ? "win " : "loss ";
  // A win found whose shorter rivals the nodes could not rule out is a bound, not the
  // length of best play.
  if (!result.shortest) answer += "at most ";
  answer += std::to_string(result.plies);
  for (const Move& move : result.line) {
    answer += ' ';
    answer += notation::MoveText(move);
  }
  return answer;
}

}  // namespace loa::cli
