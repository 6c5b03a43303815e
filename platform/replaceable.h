#pragma once

#include <utility>

namespace platform {

// The one place where the platform keeps a function that tests may put their own in
// place of: message boxes, file dialogs, the picture loader and the clock. Each kind of
// function has one slot, which starts with the platform's own.
template <typename Function>
Function& ReplaceableSlot(Function standard) {
  static Function slot = std::move(standard);
  return slot;
}

// Puts the function in the slot, or the standard one again when it is empty, and
// returns the one it replaces.
template <typename Function>
Function Replace(Function& slot, Function function, Function standard) {
  return std::exchange(slot, function ? std::move(function) : std::move(standard));
}

}  // namespace platform
