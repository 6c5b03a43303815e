#include "cli/puzzle_miner.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "ai/player/master_player.h"
#include "engine/connection.h"
#include "engine/legal_moves.h"
#include "engine/random_opening.h"
#include "engine/referee.h"
#include "engine/start_layouts.h"

namespace loa::cli {

namespace {

// The random moves that open each game, so that a layout gives many games.
constexpr int kOpeningPlies = 4;
// The plies after which a self-play game is drawn.
constexpr int kMoveCap = 300;
// A game's play is not best play, so a position some plies before its end may hold a
// win a little shorter than that: positions up to this much further back are looked at.
constexpr int kExtraPlies = 4;
// The table of each game's solver: the positions of one game share much.
constexpr std::size_t kSolverTableBytes = std::size_t{16} << 20;

// The nodes of each side in game `game`: one side has the run's nodes, the other as many,
// a half or a quarter, the weaker side changing colour every game.
std::uint64_t NodesOf(const MinerSettings& settings, int game, Colour side) {
  const bool weaker = (side == Colour::White) == (game % 2 == 1);
  return weaker ? std::max<std::uint64_t>(settings.nodes >> ((game / 2) % 3), 1) : settings.nodes;
}

// Whether the move leaves the mover's opponent a forced win within `plies`, or takes the
// game from the mover at once.
bool Loses(EndgameSolver& solver, const Position& after, Colour mover, int plies,
           std::uint64_t nodes) {
  const std::optional<Colour> winner = WinnerAfterMove(after, mover);
  if (winner) return *winner != mover;
  return solver.ProveWin(after, Opponent(mover), Opponent(mover), plies, nodes) ==
         SolveOutcome::Win;
}

// Whether every first move but the solution's is proven to leave no win within the
// puzzle's length; counts the traps on the way.
bool OnlyFirstMove(Puzzle& puzzle, const MinerSettings& settings, EndgameSolver& solver) {
  const Colour mover = puzzle.toMove;
  const MoveList moves = LegalMoves(puzzle.position, mover);
  for (const Move& move : moves) {
    if (move == puzzle.solution.front()) continue;
    Position after = puzzle.position;
    Play(after, move, kCellsOnly);
    const std::optional<Colour> winner = WinnerAfterMove(after, mover);
    if (winner == mover) return false;
    if (!winner && solver.ProveWin(after, Opponent(mover), mover, puzzle.plies - 1,
                                   settings.solveNodes) != SolveOutcome::Loss)
      return false;
    if (Loses(solver, after, mover, puzzle.plies, settings.solveNodes / 8)) ++puzzle.traps;
  }
  return true;
}

// Whether each reply of the solution is proven to leave no win shorter than the rest of
// the solution, and the solution ends the game for the solver's side.
bool LongestDefence(const Puzzle& puzzle, const MinerSettings& settings, EndgameSolver& solver) {
  Position position = puzzle.position;
  Colour side = puzzle.toMove;
  for (std::size_t ply = 0; ply < puzzle.solution.size(); ++ply) {
    Play(position, puzzle.solution[ply], kCellsOnly);
    side = Opponent(side);
    const int left = puzzle.plies - static_cast<int>(ply) - 1;
    if (side != puzzle.toMove || left <= 1) continue;
    if (solver.ProveWin(position, side, side, left - 1, settings.solveNodes) != SolveOutcome::Loss)
      return false;
  }
  return WinnerAfterMove(position, Opponent(side)) == puzzle.toMove;
}

// The puzzles at the end of one game, in the order of the game.
std::vector<Puzzle> PuzzlesOfGame(const MinerSettings& settings, int game) {
  const MinedGame mined = PlayMinerGame(settings, game);
  std::vector<Puzzle> puzzles;
  if (!mined.winner) return puzzles;
  EndgameSolver solver(kSolverTableBytes);
  const int count = static_cast<int>(mined.before.size());
  const int last = std::min(count, settings.maxPlies + kExtraPlies);
  for (int back = last - (last - settings.minPlies) % 2; back >= settings.minPlies; back -= 2) {
    const auto& [position, mover] = mined.before[static_cast<std::size_t>(count - back)];
    if (mover != *mined.winner) continue;
    if (std::optional<Puzzle> puzzle = PuzzleAt(position, mover, settings, solver))
      puzzles.push_back(std::move(*puzzle));
  }
  return puzzles;
}

}  // namespace

MinedGame PlayMinerGame(const MinerSettings& settings, int game) {
  const StartLayout& start = StartLayouts()[static_cast<std::size_t>(game) % StartLayouts().size()];
  Position position = PositionOf(start.layout);
  Referee referee(position, Colour::White, RefereeRules{kMoveCap, RepetitionRule::Draw});
  for (const Move& move : RandomOpening(
           start, kOpeningPlies, PairSeed(settings.seed, static_cast<std::uint64_t>(game)))) {
    Play(position, move, kCellsOnly);
    referee.Played(position);
  }
  MasterPlayer players[2] = {MasterPlayer(kSolverTableBytes), MasterPlayer(kSolverTableBytes)};
  MinedGame mined;
  while (referee.Judge().outcome == GameOutcome::Playing) {
    const Colour side = referee.SideToMove();
    master::SearchLimits limits;
    limits.nodes = NodesOf(settings, game, side);
    const MasterChoice choice = players[IndexOf(side)].ChooseMove(position, side, limits);
    mined.before.emplace_back(position, side);
    Play(position, *choice.move, kCellsOnly);
    referee.Played(position);
  }
  mined.winner = referee.Judge().winner;
  return mined;
}

std::optional<Puzzle> PuzzleAt(const Position& position, Colour toMove,
                               const MinerSettings& settings, EndgameSolver& solver) {
  const SolveResult solved =
      solver.Solve(position, toMove, SolveLimits{settings.solveNodes, settings.maxPlies, true});
  const int plies = solved.plies;
  if (solved.outcome != SolveOutcome::Win || !solved.shortest || plies < settings.minPlies ||
      plies > settings.maxPlies || plies % 2 == 0 ||
      solved.line.size() != static_cast<std::size_t>(plies))
    return std::nullopt;
  Puzzle puzzle{position, toMove, plies, solved.line, 0};
  if (!OnlyFirstMove(puzzle, settings, solver) || !LongestDefence(puzzle, settings, solver))
    return std::nullopt;
  return puzzle;
}

std::vector<Puzzle> MinePuzzles(const MinerSettings& settings,
                                const std::function<void(int game, std::size_t found)>& onGame) {
  std::vector<std::vector<Puzzle>> ofGame(static_cast<std::size_t>(settings.games));
  std::atomic<int> next{0};
  std::mutex report;
  std::size_t found = 0;
  const auto work = [&] {
    for (int game = next++; game < settings.games; game = next++) {
      std::vector<Puzzle> puzzles = PuzzlesOfGame(settings, game);
      const std::lock_guard<std::mutex> lock(report);
      found += puzzles.size();
      ofGame[static_cast<std::size_t>(game)] = std::move(puzzles);
      if (onGame) onGame(game + 1, found);
    }
  };
  std::vector<std::thread> helpers;
  for (int i = 1; i < settings.jobs; ++i) helpers.emplace_back(work);
  work();
  for (std::thread& helper : helpers) helper.join();
  // A position reached in two games is one puzzle, the first game's.
  std::vector<Puzzle> puzzles;
  std::set<std::pair<Layout, Colour>> seen;
  for (std::vector<Puzzle>& game : ofGame)
    for (Puzzle& puzzle : game)
      if (seen.emplace(LayoutOf(puzzle.position), puzzle.toMove).second)
        puzzles.push_back(std::move(puzzle));
  std::stable_sort(puzzles.begin(), puzzles.end(), [](const Puzzle& a, const Puzzle& b) {
    return std::pair(a.plies, a.traps) < std::pair(b.plies, b.traps);
  });
  return puzzles;
}

GameRecord PuzzleCollection(const std::vector<Puzzle>& puzzles,
                            const std::function<std::string(int number, int plies)>& title,
                            const std::function<std::string(const Puzzle&)>& comment) {
  GameRecord record;
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    const Puzzle& puzzle = puzzles[i];
    if (!record.positions.empty()) record.moves.push_back(std::nullopt);
    record.games.push_back(
        GameBegin{record.positions.size(), title(static_cast<int>(i) + 1, puzzle.plies)});
    record.notes.resize(record.positions.size());
    record.notes.push_back(PositionNote{std::nullopt, comment(puzzle)});
    Position position = puzzle.position;
    record.positions.push_back(LayoutOf(position));
    for (const Move& move : puzzle.solution) {
      Play(position, move, kCellsOnly);
      record.moves.push_back(move);
      record.positions.push_back(LayoutOf(position));
    }
  }
  if (!puzzles.empty()) record.firstSideToMove = puzzles.front().toMove;
  return record;
}

}  // namespace loa::cli
