#include "record/history.h"

#include <new>

namespace loa {

namespace {

HistoryNode* AllocateFromHeap() {
  return new (std::nothrow) HistoryNode;
}

void FreeNodesAfter(HistoryNode* node) {
  HistoryNode* doomed = node->next;
  node->next = nullptr;
  while (doomed != nullptr) {
    HistoryNode* following = doomed->next;
    delete doomed;
    doomed = following;
  }
}

}  // namespace

// The first node comes from the heap whatever the allocator: without it there is no
// game to play.
History::History(const Position& first, NodeAllocator allocate)
    : allocate_(allocate != nullptr ? allocate : AllocateFromHeap),
      first_(new HistoryNode{nullptr, nullptr, first}),
      cursor_(first_) {}

History::~History() {
  FreeNodesAfter(first_);
  delete first_;
}

// The node is allocated before anything ahead of the cursor is freed, so that running
// out of memory leaves the list exactly as it was.
bool History::Record(const Position& position) {
  HistoryNode* node = allocate_();
  if (node == nullptr) return false;
  FreeNodesAfter(cursor_);
  *node = HistoryNode{nullptr, cursor_, position};
  cursor_->next = node;
  cursor_ = node;
  return true;
}

const Position* History::StepBack() {
  if (cursor_->prev == nullptr) return nullptr;
  cursor_ = cursor_->prev;
  return &cursor_->position;
}

const Position* History::StepForward() {
  if (cursor_->next == nullptr) return nullptr;
  cursor_ = cursor_->next;
  return &cursor_->position;
}

int History::CursorPlace() const {
  int place = 0;
  for (const HistoryNode* node = first_; node != cursor_; node = node->next) ++place;
  return place;
}

int History::LastPlace() const {
  int place = 0;
  for (const HistoryNode* node = first_; node->next != nullptr; node = node->next) ++place;
  return place;
}

const Position& History::RewindToFirst() {
  cursor_ = first_;
  return first_->position;
}

}  // namespace loa
