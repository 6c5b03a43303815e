#include "record/history.h"

#include <new>

#include "record/history_allocation.h"

namespace loa {

namespace {

HistoryNode* AllocateFromHeap() {
  return new (std::nothrow) HistoryNode;
}

history_allocation::NodeAllocator allocateNode = AllocateFromHeap;

void FreeNodesAfter(HistoryNode* node) {
  HistoryNode* doomed = node->next;
  node->next = nullptr;
  while (doomed != nullptr) {
    HistoryNode* following = doomed->next;
    delete doomed;
    doomed = following;
  }
}

void ShowNode(HistoryNode* node) {
  gameState.historyCursor = node;
  gameState.position = node->position;
}

HistoryStep StepTo(HistoryNode* neighbour, std::string_view reportAtEnd) {
  if (neighbour == nullptr) return HistoryStep{false, reportAtEnd};
  ShowNode(neighbour);
  gameState.sideToMove = 1 - gameState.sideToMove;
  return HistoryStep{true, {}};
}

}  // namespace

namespace history_allocation {

void SetNodeAllocator(NodeAllocator allocator) {
  allocateNode = allocator != nullptr ? allocator : AllocateFromHeap;
}

}  // namespace history_allocation

void InitHistory(const Position& position) {
  ClearHistory();
  HistoryNode* node = allocateNode();
  if (node == nullptr) return;
  *node = HistoryNode{nullptr, nullptr, position};
  gameState.historyCursor = node;
}

// The node is allocated before anything ahead of the cursor is freed, so that running
// out of memory leaves the list exactly as it was.
bool RecordPosition(const Position& position) {
  HistoryNode* cursor = gameState.historyCursor;
  HistoryNode* node = allocateNode();
  if (node == nullptr) return false;
  FreeNodesAfter(cursor);
  *node = HistoryNode{nullptr, cursor, position};
  cursor->next = node;
  gameState.historyCursor = node;
  return true;
}

HistoryStep TakeBack() {
  return StepTo(gameState.historyCursor->prev, kAtBeginningReport);
}

HistoryStep Replay() {
  return StepTo(gameState.historyCursor->next, kAtEndReport);
}

HistoryNode* FirstNode() {
  HistoryNode* node = gameState.historyCursor;
  while (node != nullptr && node->prev != nullptr) node = node->prev;
  return node;
}

void RewindToFirstNode() {
  ShowNode(FirstNode());
}

void ClearHistory() {
  HistoryNode* first = FirstNode();
  if (first == nullptr) return;
  FreeNodesAfter(first);
  delete first;
  gameState.historyCursor = nullptr;
}

}  // namespace loa
