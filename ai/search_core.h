#pragma once

#include <atomic>
#include <cstdint>
#include <span>

#include "ai/search_board.h"
#include "engine/move_rules.h"

namespace loa::core {

// A chain of stop requests: a speculative search stops as soon as the request of its
// own task, or of any task it runs inside, is raised.
struct CancelLink {
  const std::atomic<bool>* flag;
  const CancelLink* up;

  bool Raised() const {
    for (const CancelLink* link = this; link != nullptr; link = link->up)
      if (link->flag->load(std::memory_order_relaxed)) return true;
    return false;
  }
};

// What one search of a subtree works with: its node count and the count at which it must
// stop (the node limit less the nodes counted before it), its stop request, and the
// capture values. A search that stops sets `stopped`, and `cancelled` too when a stop
// request stopped it; its value then means nothing.
struct NodeCounter {
  std::uint64_t nodes = 0;
  std::uint64_t limit = 0;
  bool stopped = false;
  bool cancelled = false;
  const CancelLink* cancel = nullptr;
  CaptureValues captureValues{};

  // Counts a node; false, and stopped, when the count has reached the limit.
  bool Enter() {
    if (nodes == limit) {
      stopped = true;
      return false;
    }
    ++nodes;
    return true;
  }

  // True, and stopped, when a stop request has been raised.
  bool Cancelled() {
    if (cancel == nullptr || !cancel->Raised()) return false;
    stopped = true;
    cancelled = true;
    return true;
  }
};

inline constexpr int kMaxChildren = 128;

// The positions after each move of a node, in the order the search tries them. When a
// capture leaves the captured side connected, the list ends before it and `lostAtEnd` is
// set: reaching the end of the list loses the node.
struct Children {
  int count = 0;
  bool lostAtEnd = false;
  SearchBoard boards[kMaxChildren];
};

// The search, built once for every processor, once using the popcount instruction and once
// using AVX2.
struct Functions {
  // The value for the side to move, Other(justMoved), to the remaining depth within the
  // window (alpha, beta), counting this node and every node below it.
  int (*search)(NodeCounter& counter, const SearchBoard& board, int depth, Side justMoved,
                int alpha, int beta);
  bool (*connected)(const SearchBoard& board, Side side);
  void (*expand)(const SearchBoard& board, Side justMoved, const CaptureValues& captureValues,
                 Children& children);
};

// The build that suits the processor the program runs on.
const Functions& ForThisProcessor();

// Every build that this processor can run, the portable one first; for the tests.
std::span<const Functions* const> BuildsForThisProcessor();

}  // namespace loa::core
