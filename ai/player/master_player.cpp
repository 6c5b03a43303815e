#include "ai/player/master_player.h"

#include <algorithm>

#include "ai/squares/search_move.h"

namespace loa {

namespace {

// The solver's budget: with a node limit, as many nodes as the search had and at least
// enough for a short ending; else about a million nodes for each second left of the
// move's time (the solver makes two to four million a second, so it ends well within the
// time); none for a search limited by depth alone.
constexpr std::uint64_t kLeastSolverNodes = 200'000;

std::uint64_t SolverNodes(const master::SearchLimits& limits, std::chrono::milliseconds spent) {
  if (limits.nodes > 0) return std::max(limits.nodes, kLeastSolverNodes);
  const auto time = std::chrono::duration_cast<std::chrono::milliseconds>(
      master::PlanTime(limits.time, limits.clock).hard);
  if (time.count() <= 0) return 0;
  const std::chrono::milliseconds left = time - spent - std::chrono::milliseconds(20);
  return left.count() > 0 ? static_cast<std::uint64_t>(left.count()) * 1000 : 0;
}

// Wins beyond this many plies are not looked for: the solver proves short endings fast
// and long ones seldom within a move's time.
constexpr int kSolverPlies = 20;

}  // namespace

MasterChoice MasterPlayer::ChooseMove(const Position& position, Colour mover,
                                      const master::SearchLimits& limits,
                                      master::SearchObserver* observer,
                                      const std::atomic<bool>* cancel) {
  const auto started = std::chrono::steady_clock::now();
  const master::Board board = master::Board::FromPosition(position, mover);
  const master::SearchInfo info = search_.Search(board, limits, observer, cancel);
  MasterChoice choice;
  choice.score = info.score;
  choice.depth = info.depth;
  choice.nodes = info.nodes;
  choice.pv = squares::EngineMoves(position, mover, info.pv);
  if (!choice.pv.empty()) choice.move = choice.pv.front();
  if (useSolver_ && master::PliesToEnd(choice.score) > 0) {
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    Prove(position, mover, limits, spent, cancel, choice);
  }
  return choice;
}

void MasterPlayer::Prove(const Position& position, Colour mover, const master::SearchLimits& limits,
                         std::chrono::milliseconds spent, const std::atomic<bool>* cancel,
                         MasterChoice& choice) {
  const std::uint64_t nodes = SolverNodes(limits, spent);
  if (nodes == 0) return;
  const SolveResult solved = solver_.Solve(position, mover, {nodes, kSolverPlies, true}, cancel);
  if (solved.outcome == SolveOutcome::Unknown || solved.plies == 0) return;
  choice.provenWinner = solved.outcome == SolveOutcome::Win ? mover : Opponent(mover);
  choice.provenPlies = solved.plies;
  if (solved.outcome == SolveOutcome::Win && !solved.line.empty()) {
    choice.move = solved.line.front();
    choice.pv = solved.line;
  }
}

}  // namespace loa
