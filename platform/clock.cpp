#include "platform/clock.h"

#include <chrono>
#include <utility>

#include "platform/replaceable.h"

namespace platform {

namespace {

const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();

long SteadyClockMilliseconds() {
  const auto elapsed = std::chrono::steady_clock::now() - processStart;
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

Clock& CurrentClock() {
  return ReplaceableSlot<Clock>(SteadyClockMilliseconds);
}

}  // namespace

long ClockMilliseconds() {
  return CurrentClock()();
}

Clock SetClock(Clock clock) {
  return Replace<Clock>(CurrentClock(), std::move(clock), SteadyClockMilliseconds);
}

}  // namespace platform
