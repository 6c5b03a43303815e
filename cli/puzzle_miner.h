#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "ai/solver/solver.h"
#include "engine/colour.h"
#include "engine/move.h"
#include "engine/position.h"
#include "record/game_record.h"

namespace loa::cli {

struct MinerSettings {
  int games = 20;
  std::uint64_t seed = 1;
  // The nodes a move of the stronger side; the other side of a game searches as many, a
  // half or a quarter, by turns, so that the games end in mistakes of several sizes.
  std::uint64_t nodes = 20'000;
  int minPlies = 3;
  int maxPlies = 15;
  // The nodes of the solve of a position, and of each question about another first move.
  std::uint64_t solveNodes = 4'000'000;
  // Games played at once, each on a thread of its own; the puzzles do not depend on it.
  int jobs = 1;
};

// A position whose side to move forces a win in `plies` plies with one first move only:
// every other first move is proven to leave no win within that length.
struct Puzzle {
  Position position{};
  Colour toMove = Colour::White;
  int plies = 0;
  std::vector<Move> solution;  // the winner's moves and the longest defence, to the win
  int traps = 0;               // other first moves after which the opponent forces a win
};

// The position before each move of a game between two Master players, each with its
// mover, and the winner, if a connection ended it.
struct MinedGame {
  std::vector<std::pair<Position, Colour>> before;
  std::optional<Colour> winner;
};

// Game `game` of a run: its layout, the first random moves and both sides' nodes follow
// from the settings and the game's number alone.
MinedGame PlayMinerGame(const MinerSettings& settings, int game);

// The puzzle at a position, when it is one within the settings' lengths; the solver's
// table carries what it proved from one question to the next.
std::optional<Puzzle> PuzzleAt(const Position& position, Colour toMove,
                               const MinerSettings& settings, EndgameSolver& solver);

// The puzzles of the ends of the run's games, each position once, ordered by length and
// then by traps, the easier first. `onGame` hears of each game played (in the order they
// end, one at a time), with the puzzles found so far.
std::vector<Puzzle> MinePuzzles(const MinerSettings& settings,
                                const std::function<void(int game, std::size_t found)>& onGame);

// The collection: one game of each puzzle, its position with the side to solve to move
// and the solution's moves, named by `title(number, plies)`, its first position's note
// the comment `comment(puzzle)`.
GameRecord PuzzleCollection(const std::vector<Puzzle>& puzzles,
                            const std::function<std::string(int number, int plies)>& title,
                            const std::function<std::string(const Puzzle&)>& comment);

}  // namespace loa::cli
