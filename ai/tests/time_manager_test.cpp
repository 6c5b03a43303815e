#include "ai/master/time_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

namespace loa::master {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

constexpr long long kHuge = std::numeric_limits<long long>::max();

struct ClockCase {
  GameClock clock;
  microseconds soft;
  microseconds hard;
};

TEST(TimeManager, PlansSoftAndHardLimitsFromTheClock) {
  const ClockCase cases[] = {
      // A minute, no increment: a thirtieth each, less the 10 ms of overhead.
      {{milliseconds(60'000), milliseconds(0), 0}, microseconds(995'000), microseconds(7'960'000)},
      // The increment counts for each move to come.
      {{milliseconds(10'000), milliseconds(100), 0},
       microseconds(210'000),
       microseconds(1'680'000)},
      // Five moves to go share the clock among them.
      {{milliseconds(10'000), milliseconds(0), 5}, microseconds(995'000), microseconds(3'996'000)},
      // The last move before the clock is filled may take most of it, never all.
      {{milliseconds(1'000), milliseconds(0), 1}, microseconds(396'000), microseconds(792'000)},
      // A clock nearly out: the overhead shrinks with it and something is left.
      {{milliseconds(30), milliseconds(0), 0}, microseconds(400), microseconds(3'200)},
      {{milliseconds(0), milliseconds(0), 0}, microseconds(0), microseconds(100)},
  };
  for (const ClockCase& c : cases) {
    const TimeLimits limits = LimitsOfClock(c.clock);
    EXPECT_EQ(limits.soft.count(), c.soft.count()) << c.clock.left.count();
    EXPECT_EQ(limits.hard.count(), c.hard.count()) << c.clock.left.count();
  }
}

TEST(TimeManager, HugeValuesSaturate) {
  const GameClock clocks[] = {{milliseconds(1'000), milliseconds(kHuge), 0},
                              {milliseconds(kHuge), milliseconds(kHuge), kHuge},
                              {milliseconds(kHuge), milliseconds(0), 1}};
  for (const GameClock& clock : clocks) {
    const TimeLimits limits = LimitsOfClock(clock);
    EXPECT_GT(limits.soft.count(), 0);
    EXPECT_LE(limits.soft, limits.hard);
    EXPECT_LE(limits.hard, std::chrono::hours(24));
    EXPECT_LT(std::chrono::duration_cast<milliseconds>(limits.hard), clock.left);
  }
  // A huge increment cannot buy more than part of the time on the clock.
  EXPECT_LE(LimitsOfClock(clocks[0]).hard, milliseconds(400));
  EXPECT_EQ(LimitsOfMoveTime(milliseconds(kHuge)).hard, std::chrono::hours(24) - milliseconds(10));
}

TEST(TimeManager, AMoveTimeIsAHardLimitBelowIt) {
  const struct {
    milliseconds moveTime;
    microseconds hard;
  } cases[] = {{milliseconds(1'000), microseconds(990'000)},
               {milliseconds(200), microseconds(190'000)},
               {milliseconds(10), microseconds(8'000)},
               {milliseconds(2), microseconds(1'600)},
               {milliseconds(1), microseconds(800)}};
  for (const auto& c : cases) {
    const TimeLimits limits = LimitsOfMoveTime(c.moveTime);
    EXPECT_EQ(limits.hard.count(), c.hard.count()) << c.moveTime.count();
    EXPECT_EQ(limits.soft.count(), c.hard.count() * 11 / 20) << c.moveTime.count();
  }
  EXPECT_EQ(LimitsOfMoveTime(milliseconds(0)).hard.count(), 0);
  // A clock, when given, is what the time is planned from.
  const GameClock clock{milliseconds(60'000), milliseconds(0), 0};
  EXPECT_EQ(PlanTime(milliseconds(5), clock).hard, LimitsOfClock(clock).hard);
  EXPECT_EQ(PlanTime(milliseconds(5), std::nullopt).hard, LimitsOfMoveTime(milliseconds(5)).hard);
}

TEST(TimeManager, TheMinimumDepthIsReachedPastTheSoftLimitAndNoMore) {
  using Clock = TimeManager::Clock;
  const Clock::time_point start = Clock::now();
  const TimeManager timed(LimitsOfMoveTime(milliseconds(2)), start);
  const Clock::time_point late = start + microseconds(1'400);  // past both soft limits
  EXPECT_TRUE(timed.Timed());
  EXPECT_EQ(timed.Deadline(), start + microseconds(1'600));
  for (int depth = 1; depth < kMinimumDepth; ++depth)
    EXPECT_TRUE(timed.StartsNextDepth(depth, late, false));
  EXPECT_FALSE(timed.StartsNextDepth(kMinimumDepth, late, false));
  EXPECT_FALSE(timed.StartsNextDepth(kMinimumDepth, late, true));
  EXPECT_TRUE(timed.StartsNextDepth(kMinimumDepth, start, false));

  const TimeManager untimed(TimeLimits{}, start);
  EXPECT_FALSE(untimed.Timed());
  EXPECT_TRUE(untimed.StartsNextDepth(40, start + std::chrono::hours(1), false));
}

// Soft limits of 880 us, and of 1 320 us for a search whose best move or value has
// just changed.
TEST(TimeManager, AnUnstableSearchIsGivenLongerBeforeItsSoftLimit) {
  using Clock = TimeManager::Clock;
  const Clock::time_point start = Clock::now();
  const TimeManager timed(LimitsOfMoveTime(milliseconds(2)), start);
  const struct {
    microseconds elapsed;
    bool unstable;
    bool starts;
  } cases[] = {{microseconds(800), false, true},
               {microseconds(1'000), false, false},
               {microseconds(1'000), true, true},
               {microseconds(1'300), true, true},
               {microseconds(1'350), true, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(timed.StartsNextDepth(kMinimumDepth, start + c.elapsed, c.unstable), c.starts)
        << c.elapsed.count() << " " << c.unstable;
  }
}

}  // namespace
}  // namespace loa::master
