#pragma once

#include "engine/position.h"

namespace loa {

// One recorded position.
struct HistoryNode {
  HistoryNode* next;
  HistoryNode* prev;
  Position position;
};

// Every position recorded since the game object was made, over all the games played in
// it, with a cursor on the one shown. The first node holds the position the history was
// made with and is never removed.
class History {
 public:
  // Gives a node whose fields are still to be set, or null when no memory is left.
  // Nodes must come from new, since the history frees them with delete.
  using NodeAllocator = HistoryNode* (*)();

  explicit History(const Position& first, NodeAllocator allocate = nullptr);
  ~History();
  History(const History&) = delete;
  History& operator=(const History&) = delete;

  // Records a copy of the position behind the cursor, after freeing every node ahead of
  // it, and moves the cursor onto it. When no memory is left for the node, nothing
  // changes and the result is false.
  bool Record(const Position& position);

  // Steps the cursor one node back or forward and returns the node's position; null at
  // either end, where nothing changes.
  const Position* StepBack();
  const Position* StepForward();

  // Puts the cursor on the first node and returns its position.
  const Position& RewindToFirst();

  const HistoryNode* First() const { return first_; }
  const HistoryNode* Cursor() const { return cursor_; }

  // Places in the list, counting the first node as 0.
  int CursorPlace() const;
  int LastPlace() const;

 private:
  NodeAllocator allocate_;
  HistoryNode* first_;
  HistoryNode* cursor_;
};

}  // namespace loa
