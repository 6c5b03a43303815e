#include "platform/clock.h"

#include <chrono>

namespace platform {

namespace {

const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();

}  // namespace

long ClockMilliseconds() {
  const auto elapsed = std::chrono::steady_clock::now() - processStart;
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace platform
