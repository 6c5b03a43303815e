// Measures the endgame solver on the ends of recorded games (docs/computer-player.md, "The endgame
// solver"):
//
//   solver_measure [--nodes N] [--confirm-nodes N] [--check-plies N] [--max-plies N]
//                  [--before N] [--proof-only] [--endgames LIST [--games DIR]] GAME.loa...
//
// (--before N takes every game's position N plies before its end; --confirm-nodes 0 takes
// the positions unconfirmed; --max-plies is the bound of the timed solves; --proof-only
// leaves out the solves for the shortest win; --endgames names the endgames in a file,
// one "GAME.loa PLIES" a line, PLIES before that game's end, the games found in DIR, as
// ai/tests/solver_endgames.txt does.)
// From the k-th game it takes the position 7, 9, 11 or 13 plies (k modulo 4) before the
// move that ended the game. It keeps the position when a solve with --confirm-nodes
// proves a forced win of at most 15 plies there: that is the endgame's known result.
// Each kept endgame is then solved twice with --nodes and a fresh table, and timed: once
// for a proven win alone, once for the shortest win and the line of best play. The
// result must be the one confirmed, the line must play out, and a win of at most
// --check-plies is checked by the exhaustive search. One line per endgame, then a
// summary with the median and the longest time of both solves, and the nodes a second
// of all the solves.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ai/solver/solver.h"
#include "ai/tests/solver_exhaustive.h"
#include "engine/connection.h"
#include "engine/legal_moves.h"
#include "record/game_file.h"

namespace {

using loa::Colour;

constexpr int kMaxPlies = 15;

struct Endgame {
  std::string file;
  int pliesBeforeEnd;
  loa::Position position;
  Colour toMove;
  loa::SolveResult known;
};

loa::Position PositionOf(const loa::Layout& layout) {
  loa::Position position{};
  loa::SetupPosition(position, layout);
  return position;
}

// The index of the first position of the game that a move ends, if any.
std::optional<int> EndOf(const loa::GameRecord& game) {
  for (std::size_t index = 1; index < game.positions.size(); ++index) {
    const std::optional<loa::Move>& move = game.moves[index - 1];
    if (move && loa::WinnerAfterMove(PositionOf(game.positions[index]), move->mover))
      return static_cast<int>(index);
  }
  return std::nullopt;
}

std::optional<Endgame> ConfirmedEndgame(const std::string& file, int before, std::uint64_t nodes) {
  const loa::GameFileContents contents = loa::ReadGameFile(file);
  if (!contents.ok()) {
    std::fprintf(stderr, "%s: cannot read\n", file.c_str());
    return std::nullopt;
  }
  const loa::GameRecord& game = contents.game;
  const std::optional<int> end = EndOf(game);
  if (!end || *end < before) return std::nullopt;
  const int index = *end - before;
  // The game's own move from there tells the side to move.
  if (!game.moves[index]) return std::nullopt;
  const Colour toMove = game.moves[index]->mover;
  const loa::Position position = PositionOf(game.positions[index]);
  // Without confirmation nodes every position is taken, its result not known.
  if (nodes == 0) return Endgame{file, before, position, toMove, {}};
  loa::EndgameSolver solver;
  const loa::SolveResult known =
      solver.Solve(position, toMove, loa::SolveLimits{nodes, kMaxPlies, false});
  if (known.outcome == loa::SolveOutcome::Unknown) return std::nullopt;
  return Endgame{file, before, position, toMove, known};
}

struct Timed {
  loa::SolveResult result;
  double ms;
};

Timed TimedSolve(const Endgame& endgame, const loa::SolveLimits& limits) {
  loa::EndgameSolver solver;
  const auto start = std::chrono::steady_clock::now();
  loa::SolveResult result = solver.Solve(endgame.position, endgame.toMove, limits);
  const auto stop = std::chrono::steady_clock::now();
  return Timed{std::move(result), std::chrono::duration<double, std::milli>(stop - start).count()};
}

// What is wrong with a result, or nothing.
std::string Problem(const Endgame& endgame, const loa::SolveResult& result, int checkPlies,
                    int& checked) {
  if (result.outcome == loa::SolveOutcome::Unknown) return {};
  if (endgame.known.outcome != loa::SolveOutcome::Unknown &&
      result.outcome != endgame.known.outcome)
    return " the winner differs from the confirmed one";
  const Colour winner =
      result.outcome == loa::SolveOutcome::Win ? endgame.toMove : loa::Opponent(endgame.toMove);
  std::string problem =
      loa::testing::LineProblem(endgame.position, endgame.toMove, result.line, winner);
  if (result.shortest && result.line.size() != static_cast<std::size_t>(result.plies))
    problem += " the line is not as long as the win";
  if (result.shortest && result.plies <= checkPlies) {
    loa::testing::ExhaustiveSolver exhaustive;
    ++checked;
    if (!exhaustive.WinsWithin(endgame.position, endgame.toMove, winner, result.plies) ||
        exhaustive.WinsWithin(endgame.position, endgame.toMove, winner, result.plies - 1))
      problem += " the exhaustive search disagrees";
  }
  return problem;
}

std::string Describe(const loa::SolveResult& result) {
  if (result.outcome == loa::SolveOutcome::Unknown) return "unknown";
  return std::string(result.outcome == loa::SolveOutcome::Win ? "win " : "loss ") +
         std::to_string(result.plies) + (result.shortest ? "" : " (a win, maybe not shortest)");
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double Longest(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t nodes = 40'000'000;
  std::uint64_t confirmNodes = 120'000'000;
  int checkPlies = 5;
  int maxPlies = loa::SolveLimits{}.maxPlies;
  int before = 0;
  bool proofOnly = false;
  std::string endgameList;
  std::string gameFolder;
  // Each game with the plies before its end, 0 for --before or the rule by game index.
  std::vector<std::pair<std::string, int>> games;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--nodes" && i + 1 < argc)
      nodes = std::strtoull(argv[++i], nullptr, 10);
    else if (arg == "--confirm-nodes" && i + 1 < argc)
      confirmNodes = std::strtoull(argv[++i], nullptr, 10);
    else if (arg == "--max-plies" && i + 1 < argc)
      maxPlies = std::atoi(argv[++i]);
    else if (arg == "--before" && i + 1 < argc)
      before = std::atoi(argv[++i]);
    else if (arg == "--proof-only")
      proofOnly = true;
    else if (arg == "--check-plies" && i + 1 < argc)
      checkPlies = std::atoi(argv[++i]);
    else if (arg == "--endgames" && i + 1 < argc)
      endgameList = argv[++i];
    else if (arg == "--games" && i + 1 < argc)
      gameFolder = argv[++i];
    else
      games.emplace_back(arg, 0);
  }
  if (!endgameList.empty()) {
    std::ifstream list(endgameList);
    if (!list) {
      std::fprintf(stderr, "%s: cannot read\n", endgameList.c_str());
      return 2;
    }
    // Lines starting with # are comments.
    for (std::string line; std::getline(list, line);) {
      std::istringstream fields(line);
      std::string name;
      int plies = 0;
      if (line.empty() || line[0] == '#' || !(fields >> name >> plies)) continue;
      games.emplace_back(gameFolder.empty() ? name : gameFolder + "/" + name, plies);
    }
  }
  std::uint64_t solvedNodes = 0;
  double solvingMs = 0;
  std::vector<double> proofMs, fullMs;
  int endgames = 0, proven = 0, shortest = 0, wrong = 0, checked = 0;
  for (std::size_t k = 0; k < games.size(); ++k) {
    const int plies = games[k].second > 0 ? games[k].second
                      : before > 0        ? before
                                          : 7 + 2 * static_cast<int>(k % 4);
    const std::optional<Endgame> endgame = ConfirmedEndgame(games[k].first, plies, confirmNodes);
    if (!endgame) continue;
    ++endgames;
    const Timed proof = TimedSolve(*endgame, loa::SolveLimits{nodes, maxPlies, false});
    const Timed full =
        proofOnly ? Timed{} : TimedSolve(*endgame, loa::SolveLimits{nodes, maxPlies, true});
    proofMs.push_back(proof.ms);
    fullMs.push_back(full.ms);
    solvedNodes += proof.result.nodes + full.result.nodes;
    solvingMs += proof.ms + full.ms;
    proven += proof.result.outcome != loa::SolveOutcome::Unknown ? 1 : 0;
    shortest += full.result.shortest ? 1 : 0;
    const std::string problem = Problem(*endgame, proof.result, checkPlies, checked) +
                                Problem(*endgame, full.result, checkPlies, checked);
    wrong += problem.empty() ? 0 : 1;
    std::printf(
        "%s, %d plies before the end, %s to move: known %s; proof %s, %.0f ms; full %s, "
        "%llu nodes, %.0f ms%s\n",
        endgame->file.c_str(), endgame->pliesBeforeEnd,
        endgame->toMove == Colour::White ? "white" : "black", Describe(endgame->known).c_str(),
        Describe(proof.result).c_str(), proof.ms, Describe(full.result).c_str(),
        static_cast<unsigned long long>(full.result.nodes), full.ms,
        problem.empty() ? "" : (" WRONG:" + problem).c_str());
    std::fflush(stdout);
  }
  std::printf(
      "%d endgames: %d proven, %d wrong, %d shown shortest, %d checked exhaustively; "
      "proof median %.0f ms, max %.0f ms; full median %.0f ms, max %.0f ms; %.2f M nodes/s\n",
      endgames, proven, wrong, shortest, checked, Median(proofMs), Longest(proofMs), Median(fullMs),
      Longest(fullMs), solvingMs > 0 ? static_cast<double>(solvedNodes) / solvingMs / 1000 : 0.0);
  return wrong == 0 ? 0 : 1;
}
