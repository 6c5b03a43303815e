#include "record/playable_game.h"

namespace loa {

namespace {

// The problem of a board set up during a game; a colour's lack of pieces that the board
// before already had is none.
PositionProblem LaterSetupProblem(const Layout& before, const Layout& after) {
  const PositionProblem problem = PiecesProblem(after);
  const bool lackedBefore =
      (problem == PositionProblem::NoWhite || problem == PositionProblem::NoBlack) &&
      PiecesProblem(before) == problem;
  return lackedBefore ? PositionProblem::None : problem;
}

}  // namespace

UnplayablePosition FindUnplayablePosition(const GameRecord& game) {
  if (game.positions.empty()) return {};
  const PositionProblem start = SetupProblem(game.positions.front(), game.firstSideToMove);
  if (start != PositionProblem::None) return {start, 1};
  for (std::size_t i = 1; i < game.positions.size(); ++i) {
    if (game.moves[i - 1]) continue;
    const PositionProblem problem = LaterSetupProblem(game.positions[i - 1], game.positions[i]);
    if (problem != PositionProblem::None) return {problem, static_cast<int>(i) + 1};
  }
  return {};
}

}  // namespace loa
