#pragma once

#include "record/history.h"

// How the history obtains its nodes, exposed so that tests can make memory run out.
namespace loa::history_allocation {

// Returns a node whose fields are still to be set, or null when no memory is left.
// Nodes must come from new, since the history frees them with delete.
using NodeAllocator = HistoryNode* (*)();

// Replaces the allocator; null restores the one that asks the heap.
void SetNodeAllocator(NodeAllocator allocator);

}  // namespace loa::history_allocation
