#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <vector>

#include "ai/solver/result_table.h"
#include "engine/colour.h"

namespace loa::solver {

// The nodes a solve may spend (every position reached by a move counts one) and the stop
// request it obeys. A node count, not a clock, so that a solve gives the same answer on
// every machine.
struct NodeBudget {
  std::uint64_t used = 0;
  std::uint64_t limit = 0;
  const std::atomic<bool>* cancel = nullptr;

  bool Cancelled() const { return cancel != nullptr && cancel->load(std::memory_order_relaxed); }
  bool Spent(std::uint64_t stopAt) const { return used >= stopAt || Cancelled(); }
};

// The answer to "does the attacker win within so many plies?".
struct Verdict {
  enum class Status { Win, NoWin, Unknown };
  Status status = Status::Unknown;
  int plies = 0;  // for a win: the length of the win found, at most the bound
};

// Proof-number search in two levels (PN²) of the question "does `attacker` force a win
// within `bound` plies?". The first-level tree lives as long as one question; each of its
// leaves is judged by a second-level proof-number search, whose tree is thrown away once
// the children of its root are copied up. The depth bound makes every tree finite and
// every result independent of the line that led to a position, so results go into the
// shared table without the troubles that repetitions bring to unbounded searches.
//
// A win is proven only from positions the rules end: a move after which the attacker's
// pieces form one group (and the mover's do not, when the mover is the defender), by
// WinnerAfterMove. A position that is not over when the bound runs out counts as no win,
// and so does one whose side to move has no move at all: the game would pass the turn
// there, a match calls it a draw, and a win that avoids such positions holds either way.
//
// Board needs: Move, kMaxMoves, SideToMove(), Moves(Move*), Look() (the side to move's
// move count and whether a move of it joins its pieces), Play(Move), Undo(), Key()
// (position and side to move) and Winner(lastMover).
template <class Board>
class ProofSearch {
 public:
  using Move = typename Board::Move;

  // The longest bound a question may have; lengths must fit the table's entries.
  static constexpr int kMaxBound = 250;

  ProofSearch(Board& board, ResultTable& table, NodeBudget& budget)
      : board_(board), table_(table), budget_(budget) {}

  // Asks the question about the board's position, which must not be over. The search
  // stops with Unknown once the budget has reached `stopAt` or a stop is requested.
  Verdict Prove(Colour attacker, int bound, std::uint64_t stopAt) {
    Ask(attacker, bound);
    return Resume(stopAt);
  }

  // Prove in steps: Ask sets the question, and each Resume, with the board on the same
  // position, grows the same tree further.
  void Ask(Colour attacker, int bound) {
    attacker_ = attacker;
    bound_ = std::min(bound, kMaxBound);
    outer_.Reset();
    if (bound_ <= 0) {
      SetSolved(outer_.nodes[0], false, 0);
      return;
    }
    int length = 0;
    switch (table_.Look(board_.Key(), attacker_, bound_, length)) {
      case ResultTable::Known::Win:
        SetSolved(outer_.nodes[0], true, length);
        return;
      case ResultTable::Known::NoWin:
        SetSolved(outer_.nodes[0], false, 0);
        return;
      case ResultTable::Known::Nothing:
        return;
    }
  }

  // The proof number of the root of the question asked: how far off its win looks.
  std::uint32_t RootProof() const { return outer_.nodes[0].proof; }

  Verdict Resume(std::uint64_t stopAt) {
    Run(outer_, bound_, stopAt, true);
    const Node& root = outer_.nodes[0];
    if (root.proof == 0) return Verdict{Verdict::Status::Win, root.length};
    if (root.disproof == 0) return Verdict{Verdict::Status::NoWin, 0};
    return Verdict{};
  }

 private:
  using Number = std::uint32_t;
  static constexpr Number kInfinity = std::numeric_limits<Number>::max() / 2;
  // The second-level search of a leaf gets as many nodes as the first-level tree holds,
  // within these limits.
  static constexpr std::uint64_t kMinSecondLevel = 64;
  static constexpr std::uint64_t kMaxSecondLevel = 1 << 20;

  struct Node {
    Move move{};
    Number proof = 1;
    Number disproof = 1;
    std::int32_t firstChild = -1;  // -1 while the node has not been expanded
    std::uint16_t childCount = 0;
    std::uint8_t length = 0;  // plies to the end once proven
  };

  struct Tree {
    std::vector<Node> nodes;
    void Reset() {
      nodes.clear();
      nodes.push_back(Node{});
    }
  };

  static bool Solved(const Node& node) { return node.proof == 0 || node.disproof == 0; }
  static Number Add(Number a, Number b) { return std::min<Number>(a + b, kInfinity); }

  void Enter(const Node& node) { board_.Play(node.move); }

  bool AttackerToMove() const { return board_.SideToMove() == attacker_; }

  // Grows the tree whose root is the board's position until the root is solved or the
  // budget is spent. The first level expands a leaf by a second-level search of it.
  void Run(Tree& tree, int bound, std::uint64_t stopAt, bool firstLevel) {
    while (!Solved(tree.nodes[0]) && !budget_.Spent(stopAt)) {
      path_.clear();
      std::int32_t index = 0;
      while (tree.nodes[index].firstChild >= 0) {
        index = MostProvingChild(tree, index);
        path_.push_back(index);
        Enter(tree.nodes[index]);
      }
      const int remaining = bound - static_cast<int>(path_.size());
      if (firstLevel)
        ExpandBySecondLevel(tree, index, remaining, stopAt);
      else
        Expand(tree, index, remaining);
      Back(tree, bound);
    }
  }

  std::int32_t MostProvingChild(const Tree& tree, std::int32_t index) const {
    const Node& node = tree.nodes[index];
    const bool byProof = AttackerToMove();
    std::int32_t best = node.firstChild;
    for (std::int32_t child = node.firstChild + 1; child < node.firstChild + node.childCount;
         ++child) {
      const Node& candidate = tree.nodes[child];
      const Node& chosen = tree.nodes[best];
      if (byProof ? candidate.proof < chosen.proof : candidate.disproof < chosen.disproof)
        best = child;
    }
    return best;
  }

  // Walks back from the expanded leaf to the root, bringing every node on the way up to
  // date and keeping what is now solved. Every node on the path was open when it was
  // chosen, so whatever is solved now is new.
  void Back(Tree& tree, int bound) {
    for (int depth = static_cast<int>(path_.size()); depth >= 0; --depth) {
      const std::int32_t index = depth == 0 ? 0 : path_[depth - 1];
      Node& node = tree.nodes[index];
      if (node.firstChild >= 0) Update(tree, index);
      Keep(tree.nodes[index], bound - depth);
      if (depth > 0) board_.Undo();
    }
  }

  void Update(Tree& tree, std::int32_t index) {
    Node& node = tree.nodes[index];
    const bool attackerToMove = AttackerToMove();
    Number proof = attackerToMove ? kInfinity : 0;
    Number disproof = attackerToMove ? 0 : kInfinity;
    int shortest = kMaxBound + 1;
    int longest = 0;
    for (std::int32_t child = node.firstChild; child < node.firstChild + node.childCount; ++child) {
      const Node& c = tree.nodes[child];
      if (attackerToMove) {
        proof = std::min(proof, c.proof);
        disproof = Add(disproof, c.disproof);
      } else {
        proof = Add(proof, c.proof);
        disproof = std::min(disproof, c.disproof);
      }
      if (c.proof == 0) {
        shortest = std::min<int>(shortest, c.length);
        longest = std::max<int>(longest, c.length);
      }
    }
    node.proof = proof;
    node.disproof = disproof;
    if (proof == 0)
      node.length = static_cast<std::uint8_t>(1 + (attackerToMove ? shortest : longest));
  }

  void Keep(const Node& node, int remaining) {
    if (node.proof == 0) table_.StoreWin(board_.Key(), attacker_, node.length);
    if (node.disproof == 0) table_.StoreNoWin(board_.Key(), attacker_, remaining);
  }

  // Gives the leaf its children, each judged on sight: over by the rules, out of plies,
  // or known to the table; the rest start as unknown.
  void Expand(Tree& tree, std::int32_t index, int remaining) {
    Move moves[Board::kMaxMoves];
    const int count = board_.Moves(moves);
    if (count == 0) {
      SetSolved(tree.nodes[index], false, 0);
      return;
    }
    const std::int32_t first = static_cast<std::int32_t>(tree.nodes.size());
    for (int i = 0; i < count; ++i) {
      Node child;
      child.move = moves[i];
      tree.nodes.push_back(child);
    }
    Node& node = tree.nodes[index];
    node.firstChild = first;
    node.childCount = static_cast<std::uint16_t>(count);
    for (std::int32_t child = first; child < first + node.childCount; ++child) {
      Enter(tree.nodes[child]);
      ++budget_.used;
      Judge(tree.nodes[child], remaining - 1);
      board_.Undo();
    }
    Update(tree, index);
  }

  // The node's position has just been reached by its move. The table is asked last, so
  // that its entry arrives from memory while the rest is worked out.
  void Judge(Node& node, int remaining) {
    table_.Prefetch(board_.Key());
    if (const std::optional<Colour> winner = board_.Winner(Opponent(board_.SideToMove()))) {
      SetSolved(node, *winner == attacker_, 0);
      return;
    }
    if (remaining <= 0) {
      SetSolved(node, false, 0);
      return;
    }
    // A side that can join its pieces in one move wins by it: the attacker in one more
    // ply, the defender before the attacker can. So with one ply left, an attacker that
    // cannot join them has no win; nor has one whose opponent is to move and has a move
    // that captures nothing, as that leaves the attacker's pieces apart as they are now.
    const typename Board::Survey survey = board_.Look();
    if (survey.connects) {
      SetSolved(node, AttackerToMove(), 1);
      return;
    }
    if (survey.moves == 0 || (remaining == 1 && (AttackerToMove() || survey.quiet))) {
      SetSolved(node, false, 0);
      return;
    }
    // A side with many moves is harder to pin down: an open node starts with its move
    // count as the number it needs to be refuted (attacker to move) or proven. But a side
    // whose opponent could join its pieces next move has few moves that matter, those
    // that stop it, and the node starts as one that a single move decides: the threats
    // are looked at first.
    const Number count = static_cast<Number>(survey.moves);
    const bool threatened = board_.Threatens();
    node.proof = AttackerToMove() || threatened ? 1 : count;
    node.disproof = !AttackerToMove() || threatened ? 1 : count;
    int length = 0;
    switch (table_.Look(board_.Key(), attacker_, remaining, length)) {
      case ResultTable::Known::Win:
        SetSolved(node, true, length);
        return;
      case ResultTable::Known::NoWin:
        SetSolved(node, false, 0);
        return;
      case ResultTable::Known::Nothing:
        return;
    }
  }

  static void SetSolved(Node& node, bool win, int length) {
    node.proof = win ? 0 : kInfinity;
    node.disproof = win ? kInfinity : 0;
    node.length = static_cast<std::uint8_t>(length);
  }

  // Expands the first-level leaf with the children of the root of a second-level search
  // run from it.
  void ExpandBySecondLevel(Tree& tree, std::int32_t index, int remaining, std::uint64_t stopAt) {
    const std::uint64_t size =
        std::clamp<std::uint64_t>(tree.nodes.size(), kMinSecondLevel, kMaxSecondLevel);
    const std::uint64_t innerStop = std::min(stopAt, budget_.used + size);
    std::vector<std::int32_t> outerPath;
    outerPath.swap(path_);
    inner_.Reset();
    Run(inner_, remaining, std::max(innerStop, budget_.used + 1), false);
    path_.swap(outerPath);
    const Node& innerRoot = inner_.nodes[0];
    if (innerRoot.firstChild < 0) {
      // Either the search stopped before its first expansion, or the leaf has no move.
      if (Solved(innerRoot)) SetSolved(tree.nodes[index], innerRoot.proof == 0, innerRoot.length);
      return;
    }
    const std::int32_t first = static_cast<std::int32_t>(tree.nodes.size());
    for (std::int32_t child = innerRoot.firstChild;
         child < innerRoot.firstChild + innerRoot.childCount; ++child) {
      Node copy = inner_.nodes[child];
      copy.firstChild = -1;
      copy.childCount = 0;
      if (!Solved(copy)) copy.length = 0;
      tree.nodes.push_back(copy);
    }
    Node& node = tree.nodes[index];
    node.firstChild = first;
    node.childCount = innerRoot.childCount;
    Update(tree, index);
  }

  Board& board_;
  ResultTable& table_;
  NodeBudget& budget_;
  Colour attacker_ = Colour::White;
  int bound_ = 0;
  Tree outer_;
  Tree inner_;
  std::vector<std::int32_t> path_;
};

}  // namespace loa::solver
