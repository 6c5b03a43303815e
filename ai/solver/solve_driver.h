#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "ai/solver/proof_search.h"
#include "ai/solver/result_table.h"
#include "engine/colour.h"

namespace loa::solver {

// What a solve found, from the point of view of the side to move.
enum class Outcome { Win, Loss, Unknown };

template <class Move>
struct Solution {
  Outcome outcome = Outcome::Unknown;
  // Plies to the end of the game with best play: the winner's shortest forced win, which
  // is the loser's longest resistance. When `shortest` is false the budget ran out before
  // a shorter win could be ruled out, and `plies` is only the length of a forced win.
  int plies = 0;
  bool shortest = false;
  std::vector<Move> line;  // from the position solved to the end of the game
  std::uint64_t nodes = 0;
};

struct SolveSettings {
  std::uint64_t nodes = 0;
  int maxPlies = 0;              // no win longer than this is looked for
  std::uint64_t firstSlice = 0;  // nodes of the first try for each side; each round doubles it
  bool shortest = true;          // whether to look for the shortest win once a win is found
};

// A solve of the board's position: first who wins at all within the plies allowed, trying
// both sides in turn with a growing share of the budget, then the shortest win, by asking
// for a win one ply shorter than the one found until that is refuted, and last the line
// of best play. The board is left as it was.
template <class Board>
class SolveDriver {
 public:
  using Move = typename Board::Move;

  SolveDriver(Board& board, ResultTable& table, const SolveSettings& settings,
              const std::atomic<bool>* cancel)
      : board_(board),
        settings_(settings),
        budget_{0, settings.nodes, cancel},
        search_(board, table, budget_),
        other_(board, table, budget_) {}

  Solution<Move> Solve() {
    Solution<Move> solution;
    const Colour toMove = board_.SideToMove();
    if (const std::optional<Colour> winner = board_.Winner(Opponent(toMove))) {
      solution.outcome = *winner == toMove ? Outcome::Win : Outcome::Loss;
      solution.shortest = true;
      return solution;
    }
    const std::optional<Verdict> found = FindWinner();
    if (found) {
      const Colour attacker = found->status == Verdict::Status::Win ? toMove : Opponent(toMove);
      solution.outcome = attacker == toMove ? Outcome::Win : Outcome::Loss;
      solution.plies = found->plies;
      solution.shortest =
          settings_.shortest ? Shorten(attacker, solution.plies) : solution.plies == 1;
      LineOf(attacker, solution.plies, solution.line);
    }
    solution.nodes = budget_.used;
    return solution;
  }

 private:
  // A win of the side to move is given as Win, one of its opponent as NoWin. Each side
  // keeps its own tree from one turn to the next, and the next turn, each twice as long
  // as the one before, goes to the side whose win looks nearer: the smaller proof number
  // at its root, the side to move when they are equal. So most of the budget goes to the
  // side that wins.
  std::optional<Verdict> FindWinner() {
    const Colour sides[2] = {board_.SideToMove(), Opponent(board_.SideToMove())};
    ProofSearch<Board>* searches[2] = {&search_, &other_};
    bool refuted[2] = {false, false};
    for (int side = 0; side < 2; ++side) searches[side]->Ask(sides[side], settings_.maxPlies);
    std::uint64_t slice = std::max<std::uint64_t>(settings_.firstSlice, 1);
    while (!budget_.Spent(settings_.nodes) && !(refuted[0] && refuted[1])) {
      const bool opponentsTurn =
          refuted[0] || (!refuted[1] && searches[1]->RootProof() < searches[0]->RootProof());
      const int side = opponentsTurn ? 1 : 0;
      const std::uint64_t stopAt = std::min(settings_.nodes, budget_.used + slice);
      const Verdict verdict = searches[side]->Resume(stopAt);
      if (verdict.status == Verdict::Status::Win)
        return Verdict{side == 0 ? Verdict::Status::Win : Verdict::Status::NoWin, verdict.plies};
      refuted[side] = verdict.status == Verdict::Status::NoWin;
      slice *= 2;
    }
    return std::nullopt;
  }

  // Brings `plies` down to the shortest win; true when that has been shown.
  bool Shorten(Colour attacker, int& plies) {
    // A part of the budget is kept for the line.
    const std::uint64_t stopAt = settings_.nodes - settings_.nodes / 16;
    while (plies > 1) {
      const Verdict verdict = search_.Prove(attacker, plies - 1, stopAt);
      if (verdict.status == Verdict::Status::NoWin) return true;
      if (verdict.status == Verdict::Status::Unknown) return false;
      plies = verdict.plies;
    }
    return true;
  }

  // How the position reached by the last move stands for the attacker within `plies`;
  // a search may run until the budget reaches `stopAt`.
  Verdict Judge(Colour attacker, int plies, std::uint64_t stopAt) {
    if (const std::optional<Colour> winner = board_.Winner(Opponent(board_.SideToMove()))) {
      return *winner == attacker ? Verdict{Verdict::Status::Win, 0}
                                 : Verdict{Verdict::Status::NoWin, 0};
    }
    return search_.Prove(attacker, plies, stopAt);
  }

  // The budget point of each pass over the moves: the first asks the table alone, the
  // second may search until the line's own allowance is spent.
  std::uint64_t PassLimit(int pass) const { return pass == 0 ? budget_.used : lineStop_; }

  // The attacker plays a win of the length known; the defender a reply that keeps the
  // win as long as it is, which exists when that length is the shortest. The line has an
  // allowance of its own, as many nodes again as the solve's, since proving that a reply
  // resists that long can cost more than the solve kept back. Where no reply can be shown
  // to keep the length (it was only a bound, or the allowance ran out), the defender
  // takes the reply with the longest win found, and the line may end early. True when
  // the line reaches the end of the game.
  bool LineOf(Colour attacker, int plies, std::vector<Move>& line) {
    line.clear();
    lineStop_ = budget_.used + settings_.nodes;
    while (plies > 0) {
      int next = plies - 1;
      Move moves[Board::kMaxMoves];
      const int count = board_.Moves(moves);
      std::optional<Move> step;
      if (board_.SideToMove() == attacker) {
        step = WinningMove(attacker, moves, count, plies, next);
      } else {
        step = LongestReply(attacker, moves, count, plies);
        if (!step) step = LongestKnownReply(attacker, moves, count, plies, next);
      }
      if (!step) break;
      line.push_back(*step);
      plies = next;
    }
    for (std::size_t i = 0; i < line.size(); ++i) board_.Undo();
    return plies == 0;
  }

  // Leaves the move played.
  std::optional<Move> WinningMove(Colour attacker, const Move* moves, int count, int plies,
                                  int& next) {
    for (int pass = 0; pass < 2; ++pass) {
      for (int i = 0; i < count; ++i) {
        board_.Play(moves[i]);
        const Verdict verdict = Judge(attacker, plies - 1, PassLimit(pass));
        if (verdict.status == Verdict::Status::Win) {
          next = verdict.plies;
          return moves[i];
        }
        board_.Undo();
      }
    }
    return std::nullopt;
  }

  // With `plies` the shortest win, every reply allows a win within `plies - 1`, and the
  // longest resistance is a reply after which no win one ply shorter exists. Leaves the
  // reply played; none when no reply could be shown to resist that long.
  std::optional<Move> LongestReply(Colour attacker, const Move* moves, int count, int plies) {
    for (int pass = 0; pass < 2; ++pass) {
      for (int i = 0; i < count; ++i) {
        board_.Play(moves[i]);
        if (KeepsTheLength(attacker, plies, PassLimit(pass))) return moves[i];
        board_.Undo();
      }
    }
    return std::nullopt;
  }

  // Whether the reply just played leaves the attacker a win of `plies - 1` and none
  // shorter.
  bool KeepsTheLength(Colour attacker, int plies, std::uint64_t stopAt) {
    if (plies == 1) return Judge(attacker, 0, stopAt).status == Verdict::Status::Win;
    return Judge(attacker, plies - 2, stopAt).status == Verdict::Status::NoWin;
  }

  // Failing that, the reply with the longest win found, from the table alone where it
  // knows of one. Leaves it played.
  std::optional<Move> LongestKnownReply(Colour attacker, const Move* moves, int count, int plies,
                                        int& next) {
    int best = -1;
    int bestPlies = -1;
    for (int pass = 0; pass < 2 && best < 0; ++pass) {
      for (int i = 0; i < count; ++i) {
        board_.Play(moves[i]);
        const Verdict verdict = Judge(attacker, plies - 1, PassLimit(pass));
        board_.Undo();
        if (verdict.status == Verdict::Status::Win && verdict.plies > bestPlies) {
          best = i;
          bestPlies = verdict.plies;
        }
      }
    }
    if (best < 0) return std::nullopt;
    board_.Play(moves[best]);
    next = bestPlies;
    return moves[best];
  }

  Board& board_;
  SolveSettings settings_;
  NodeBudget budget_;
  ProofSearch<Board> search_;
  ProofSearch<Board> other_;
  std::uint64_t lineStop_ = 0;
};

}  // namespace loa::solver
