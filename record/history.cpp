#include "record/history.h"

#include <algorithm>
#include <new>

namespace loa {

History::History(const Position& first, const std::string& firstTitle, MemoryCheck canGrow)
    : canGrow_(canGrow), steps_{HistoryStep{first, std::nullopt, firstTitle, Colour::White, {}}} {}

// Room for the step is made before anything ahead of the cursor is dropped, so that
// running out of memory leaves the list exactly as it was.
bool History::Record(const Position& position, const std::optional<Move>& move,
                     const std::string& gameTitle, Colour sideToMove, const PositionNote& note,
                     bool sideGiven, std::shared_ptr<const GameInfo> gameInfo) {
  if (canGrow_ != nullptr && !canGrow_()) return false;
  try {
    const std::size_t needed = cursor_ + 2;
    if (steps_.capacity() < needed) steps_.reserve(std::max(needed, 2 * steps_.capacity()));
  } catch (const std::bad_alloc&) {
    return false;
  }
  steps_.resize(cursor_ + 1);
  steps_.push_back(
      HistoryStep{position, move, gameTitle, sideToMove, note, sideGiven, std::move(gameInfo)});
  ++cursor_;
  return true;
}

const Position* History::StepBack() {
  if (cursor_ == 0) return nullptr;
  --cursor_;
  return &steps_[cursor_].position;
}

const Position* History::StepForward() {
  if (cursor_ + 1 >= steps_.size()) return nullptr;
  ++cursor_;
  return &steps_[cursor_].position;
}

const Position& History::RewindToFirst() {
  cursor_ = 0;
  return steps_.front().position;
}

}  // namespace loa
