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

using Clocks = Replaceable<Clock, &SteadyClockMilliseconds>;

}  // namespace

long ClockMilliseconds() {
  return Clocks::Current()();
}

Clock SetClock(Clock clock) {
  return Clocks::Replace(std::move(clock));
}

}  // namespace platform
