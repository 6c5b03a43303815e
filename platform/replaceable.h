#pragma once

#include <utility>

namespace platform {

// The one place where the platform keeps a function that tests may put their own in
// place of: message boxes, file dialogs, the picture loader and the clock. Each kind of
// function has one slot, which starts with the platform's own, kStandard.
template <typename Function, auto kStandard>
struct Replaceable {
  static const Function& Current() { return Slot(); }

  // Puts the function in the slot, or the standard one again when it is empty, and
  // returns the one it replaces.
  static Function Replace(Function function) {
    return std::exchange(Slot(), function ? std::move(function) : Function(kStandard));
  }

 private:
  static Function& Slot() {
    static Function slot = kStandard;
    return slot;
  }
};

}  // namespace platform
