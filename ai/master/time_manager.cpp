#include "ai/master/time_manager.h"

#include <algorithm>

namespace loa::master {

namespace {

using std::chrono::microseconds;

constexpr microseconds kMostOverhead{10'000};
// Times are cut to a year before they are added, so that no sum can overflow; a move is
// given a day at most.
constexpr long long kLongestClockUs = 365LL * 86'400'000'000LL;
constexpr microseconds kLongestMove{86'400'000'000};
// Below this a search could not even look at its limits once.
constexpr microseconds kShortestMove{100};
// A move time's soft limit, in twentieths of its hard one: a depth started later would
// seldom end in time.
constexpr long long kMoveTimeSoftShare = 11;
constexpr long long kMovesToPlan = 30;
constexpr long long kMostMovesToPlan = 50;
// A move may take this many times its share of the clock, but never more than this part
// of what is left (the whole of it when the clock is filled after this move).
constexpr long long kMostShares = 4;
constexpr long long kShareOfLeft = 2;  // fifths
constexpr long long kShareOfLastLeft = 4;

microseconds Cut(std::chrono::milliseconds time) {
  const long long ms = std::clamp<long long>(time.count(), 0, kLongestClockUs / 1000);
  return microseconds(ms * 1000);
}

}  // namespace

microseconds MoveOverhead(microseconds budget) {
  return std::min(kMostOverhead, budget / 5);
}

TimeLimits LimitsOfMoveTime(std::chrono::milliseconds moveTime) {
  if (moveTime.count() <= 0) return {};
  const microseconds budget = std::min(Cut(moveTime), kLongestMove);
  const microseconds hard = std::max(budget - MoveOverhead(budget), kShortestMove);
  return {hard * kMoveTimeSoftShare / 20, hard};
}

TimeLimits LimitsOfClock(const GameClock& clock) {
  const long long moves =
      clock.movesToGo > 0 ? std::min(clock.movesToGo, kMostMovesToPlan) : kMovesToPlan;
  const microseconds left = Cut(clock.left);
  const microseconds increment = Cut(clock.increment);
  const microseconds overhead = MoveOverhead(left / moves + increment);
  const long long pool = left.count() + increment.count() * (moves - 1) - overhead.count() * moves;
  const microseconds share(std::max<long long>(pool, 0) / moves);
  const long long usable = std::max<long long>(left.count() - overhead.count(), 0);
  const microseconds ceiling(usable * (moves == 1 ? kShareOfLastLeft : kShareOfLeft) / 5);
  const microseconds hard =
      std::max(std::min<microseconds>({share * kMostShares, ceiling, kLongestMove}), kShortestMove);
  return {std::min(share, hard) / 2, hard};
}

TimeLimits PlanTime(std::chrono::milliseconds moveTime, const std::optional<GameClock>& clock) {
  return clock ? LimitsOfClock(*clock) : LimitsOfMoveTime(moveTime);
}

TimeManager::TimeManager(const TimeLimits& limits, Clock::time_point start)
    : limits_(limits), start_(start) {}

bool TimeManager::StartsNextDepth(int depth, Clock::time_point now, bool unstable) const {
  const microseconds soft = unstable ? limits_.soft * 3 / 2 : limits_.soft;
  return !Timed() || depth < kMinimumDepth || now - start_ < soft;
}

}  // namespace loa::master
