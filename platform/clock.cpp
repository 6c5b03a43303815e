#include "platform/clock.h"

#include <chrono>
#include <utility>

namespace platform {

namespace {

const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();

long SteadyClockMilliseconds() {
  const auto elapsed = std::chrono::steady_clock::now() - processStart;
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

Clock& CurrentClock() {
  static Clock clock = SteadyClockMilliseconds;
  return clock;
}

}  // namespace

long ClockMilliseconds() {
  return CurrentClock()();
}

Clock SetClock(Clock clock) {
  return std::exchange(CurrentClock(), clock ? std::move(clock) : Clock(SteadyClockMilliseconds));
}

}  // namespace platform
