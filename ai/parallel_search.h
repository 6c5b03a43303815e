#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "ai/search_board.h"
#include "ai/search_core.h"

namespace loa::parallel {

struct SplitPoint;

// The split point and child whose search a thread is part of; none at the top.
struct Place {
  const SplitPoint* point = nullptr;
  int child = 0;
};

// What the search expects of a node, from its place in the tree: the first child of a
// principal node is one too and the others should fail high against its alpha (cut
// nodes); a cut node's children should all fail low (all nodes), whose children in turn
// should fail high. How often a child changes the window, and so throws away the
// searches of later children made ahead of their turn, differs by kind.
enum class NodeKind : std::uint8_t { Pv, Cut, All };

constexpr NodeKind ChildKind(NodeKind parent, bool first) {
  if (parent == NodeKind::Pv) return first ? NodeKind::Pv : NodeKind::Cut;
  return parent == NodeKind::Cut ? NodeKind::All : NodeKind::Cut;
}

// Helper threads that join the searches of one search object. They wait for a node whose
// children they may search ahead of their turn: looking for a moment, then asleep.
class SearchThreads {
 public:
  explicit SearchThreads(int helpers);
  ~SearchThreads();
  SearchThreads(const SearchThreads&) = delete;
  SearchThreads& operator=(const SearchThreads&) = delete;

  // The nodes of the searches made ahead of their turn and thrown away, since the start.
  std::uint64_t ThrownAway() const { return thrownAway_.load(std::memory_order_relaxed); }

 private:
  friend class Loop;
  friend struct SplitPoint;
  void Serve();
  // A child to search, of any open split point or, when `within` names one, of those
  // whose search is part of its search.
  bool FindWork(SplitPoint*& point, int& child, std::unique_lock<std::mutex>& pointLock,
                Place within);
  // Searches a child that FindWork found, then counts the helper out of its split point
  // and lets go of the point's lock.
  void Help(SplitPoint& point, int child, std::unique_lock<std::mutex>& pointLock);
  // Tells the helpers that work may have come on offer; true when one of them sleeps.
  bool Announce();
  // Announces, and wakes a sleeping helper: called without any split point's lock.
  void WakeOne();
  unsigned News() const { return news_.load(std::memory_order_acquire); }
  // With the threads' lock held: sleeps until news after `seen`, or for at most a moment
  // while splits are open (an offer that makes no news, such as a search abandoned by
  // its plan, is seen then).
  void Sleep(std::unique_lock<std::mutex>& lock, unsigned seen);

  std::mutex mutex_;              // guards the list of open split points
  std::condition_variable work_;  // helpers sleep here for children to search
  std::vector<SplitPoint*> open_;
  bool quit_ = false;
  std::atomic<unsigned> news_{0};  // counts up whenever work may have come on offer
  std::atomic<int> sleeping_{0};
  std::atomic<std::uint64_t> thrownAway_{0};
  std::vector<std::thread> threads_;
};

// The children of a node as the loop over them sees them.
class ChildSource {
 public:
  virtual ~ChildSource() = default;
  virtual int Count() const = 0;
  // A child that is no move at all (a root candidate that the rules refuse).
  virtual bool Skipped(int) const { return false; }
  // Whether a helper thread may search the child; otherwise only the loop's own thread.
  virtual bool Shareable(int) const { return true; }
  // The child's value for its own side to move, in its window (alpha, beta).
  virtual int Search(int child, NodeKind kind, core::NodeCounter& counter, int alpha, int beta) = 0;
  // The loop has come to the child in its order, before it uses any search of it.
  virtual void Reached(int) {}
};

// Who searches: the helper threads (none for a single thread) and the build of the
// search core; and when a node shares its children with the helpers: at this remaining
// depth or more, once its children that take this many nodes fail low.
struct Team {
  SearchThreads* threads;
  const core::Functions* core;
  int splitDepth;
  std::uint64_t shareAfterNodes;
};

enum class LoopEnd { Complete, Cut, Lost, Stopped, Cancelled };

struct LoopOutcome {
  LoopEnd end;
  int value;     // the final alpha, the value that reached beta, or the loss value
  int raisedBy;  // the last child that raised alpha, or -1
  int at;        // the child at which the loop ended (cut or stopped)
};

// The loop of a node over its children, exactly as a single thread runs it: child i is
// searched in the window (-beta, -alpha) that the children before it leave, and its
// value ends the node (v >= beta) or raises alpha. With helper threads, later children
// are searched ahead of their turn in the window that the results known so far leave
// them; such a search counts only when the loop reaches the child and the window is the
// same, and is stopped as soon as a result shows that it will not be. Helpers join once
// a child has shown that the subtrees are large (Team::shareAfterNodes), and take the
// children, across all nodes, whose searches are most likely to count. The counter is the
// node's own: it gains the nodes of the searches that count and stops where a single
// thread would stop. When lostAtEnd is set, reaching the end of the list loses the node
// with lossValue.
LoopOutcome RunLoop(const Team& team, ChildSource& source, NodeKind kind, bool lostAtEnd,
                    int lossValue, int alpha, int beta, core::NodeCounter& counter);

// The search of a board, splitting its nodes among the helper threads where subtrees are
// large; values, node counts and the stopping point are those of a single thread. The
// ply is the distance from the root: deep nodes never split.
int Search(const Team& team, core::NodeCounter& counter, const SearchBoard& board, int depth,
           Side justMoved, int alpha, int beta, int ply, NodeKind kind);

}  // namespace loa::parallel
