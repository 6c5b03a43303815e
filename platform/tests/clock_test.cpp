#include "platform/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace platform::tests {
namespace {

TEST(ClockReplacementTest, AnswersInsteadOfTheRealClockUntilTheRealOneIsBack) {
  long readings = 0;
  const Clock previous = SetClock([&readings] { return 1000 * ++readings; });
  EXPECT_EQ(ClockMilliseconds(), 1000);
  EXPECT_EQ(ClockMilliseconds(), 2000);
  SetClock(previous);
  const long start = ClockMilliseconds();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_GE(ClockMilliseconds() - start, 29);
  EXPECT_EQ(readings, 2);
}

TEST(ClockReplacementTest, AnEmptyClockPutsTheRealOneBack) {
  const Clock previous = SetClock([] { return -5L; });
  SetClock({});
  EXPECT_GE(ClockMilliseconds(), 0);
  SetClock(previous);
}

}  // namespace
}  // namespace platform::tests
