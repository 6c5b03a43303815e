#pragma once

// What a puzzle must be, checked apart from the miner that made it: a forced win of its
// length for the side to move and none shorter, one first move only that wins within it,
// a solution that plays out to the win with the defender resisting longest at every
// reply; proven by the endgame solver, and again by the exhaustive search of the tests
// for the short ones.
#include <optional>
#include <string>
#include <vector>

#include "ai/solver/solver.h"
#include "ai/tests/solver_exhaustive.h"
#include "cli/puzzle_miner.h"
#include "engine/connection.h"
#include "engine/legal_moves.h"
#include "record/game_record.h"
#include "record/notation.h"

namespace loa::cli::testing {

// The nodes of each of the solver's questions about a puzzle.
inline constexpr std::uint64_t kCheckNodes = 20'000'000;

// The puzzles of a collection: each game's first position, its side to move and the
// moves of its main line, each found again by its squares on the position the moves
// before it made (a record numbers the pieces of every position anew).
inline std::vector<Puzzle> PuzzlesOf(const GameRecord& record) {
  std::vector<Puzzle> puzzles;
  const std::vector<GameBegin> games = GamesOf(record);
  for (std::size_t game = 0; game < games.size(); ++game) {
    const std::size_t first = games[game].position;
    const std::size_t end = GameEnd(record, games, game);
    Puzzle puzzle;
    puzzle.position = PositionOf(record.positions[first]);
    Position played = puzzle.position;
    for (std::size_t i = first; i + 1 < end; ++i) {
      if (!record.moves[i]) continue;
      const Move& move = *record.moves[i];
      puzzle.solution.push_back(FindMove(played, move.mover, move.from, move.to).value_or(move));
      Play(played, puzzle.solution.back(), kCellsOnly);
    }
    if (!puzzle.solution.empty()) puzzle.toMove = puzzle.solution.front().mover;
    puzzle.plies = static_cast<int>(puzzle.solution.size());
    puzzles.push_back(puzzle);
  }
  return puzzles;
}

// Whether `attacker` wins within `plies` from the position, by the solver or by the
// exhaustive search; nothing when the solver's nodes ran out.
class WinJudge {
 public:
  explicit WinJudge(bool exhaustive) : exhaustive_(exhaustive) {}

  std::optional<bool> WinsWithin(const Position& position, Colour toMove, Colour attacker,
                                 int plies) {
    if (exhaustive_) return search_.WinsWithin(position, toMove, attacker, plies);
    const SolveOutcome outcome = solver_.ProveWin(position, toMove, attacker, plies, kCheckNodes);
    if (outcome == SolveOutcome::Unknown) return std::nullopt;
    return outcome == SolveOutcome::Win;
  }

 private:
  bool exhaustive_;
  EndgameSolver solver_{std::size_t{64} << 20};
  loa::testing::ExhaustiveSolver search_;
};

// The first fault of the puzzle as the judge sees it, or nothing.
inline std::string PuzzleProblem(const Puzzle& puzzle, WinJudge& judge) {
  const Colour mover = puzzle.toMove;
  const Colour other = Opponent(mover);
  if (puzzle.plies % 2 == 0) return "an even length";
  if (std::string line = loa::testing::LineProblem(puzzle.position, mover, puzzle.solution, mover);
      !line.empty())
    return "the solution: " + line;
  if (judge.WinsWithin(puzzle.position, mover, mover, puzzle.plies - 1) != false)
    return "a shorter win, or none shown missing";
  for (const Move& move : LegalMoves(puzzle.position, mover)) {
    Position after = puzzle.position;
    Play(after, move, kCellsOnly);
    const std::optional<Colour> winner = WinnerAfterMove(after, mover);
    const bool wins = winner ? *winner == mover
                             : judge.WinsWithin(after, other, mover, puzzle.plies - 1) != false;
    if (wins != (move == puzzle.solution.front()))
      return "the first move " + notation::MoveText(move) + (wins ? " also wins" : " does not win");
  }
  Position position = puzzle.position;
  for (int ply = 0; ply + 1 < puzzle.plies; ++ply) {
    Play(position, puzzle.solution[static_cast<std::size_t>(ply)], kCellsOnly);
    if (ply % 2 == 0) continue;
    const int left = puzzle.plies - ply - 1;
    if (judge.WinsWithin(position, mover, mover, left - 1) != false)
      return "the reply of ply " + std::to_string(ply + 1) + " is not the longest";
  }
  return {};
}

}  // namespace loa::cli::testing
