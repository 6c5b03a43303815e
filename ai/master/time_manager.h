#pragma once

#include <chrono>
#include <optional>

namespace loa::master {

// The mover's clock, as a match runner tells it: the time left, what each move adds and,
// when the runner says, the moves left until the clock is filled again (0: not said).
struct GameClock {
  std::chrono::milliseconds left{0};
  std::chrono::milliseconds increment{0};
  long long movesToGo = 0;
};

// The time of one move, counted from the start of its search: past `soft` no new depth
// is started, at `hard` the search stops. Zero for both: the search has no time limit.
struct TimeLimits {
  std::chrono::microseconds soft{0};
  std::chrono::microseconds hard{0};
};

// The depth that every timed search completes before it heeds its soft limit: even a
// move of a few milliseconds sees a reply and the answer to it.
inline constexpr int kMinimumDepth = 3;

// The most that the command, the joining of the threads and the answer's way back to the
// runner take of a move: 10 ms, or a fifth of a move's time below 50 ms.
std::chrono::microseconds MoveOverhead(std::chrono::microseconds budget);

// A move time is the most the move may take: the search stops the overhead before it.
TimeLimits LimitsOfMoveTime(std::chrono::milliseconds moveTime);

// A clock is shared among the moves to come (those the runner names, else a horizon of
// thirty); a move may run to several times its share but never near the end of the clock.
// Values of any size are taken: the arithmetic saturates.
TimeLimits LimitsOfClock(const GameClock& clock);

// The limits of a search with this move time (0 for none) and clock (first, if given).
TimeLimits PlanTime(std::chrono::milliseconds moveTime, const std::optional<GameClock>& clock);

// The time rules of one search, asked as it runs.
class TimeManager {
 public:
  using Clock = std::chrono::steady_clock;

  TimeManager(const TimeLimits& limits, Clock::time_point start);

  bool Timed() const { return limits_.hard.count() > 0; }
  // When the search began.
  Clock::time_point Start() const { return start_; }
  Clock::time_point Deadline() const { return start_ + limits_.hard; }
  // Whether the search, having completed `depth`, starts the next one at `now`. A search
  // whose best move or value has just changed (`unstable`) has not found its move yet
  // and is given half as long again before its soft limit.
  bool StartsNextDepth(int depth, Clock::time_point now, bool unstable) const;

 private:
  TimeLimits limits_;
  Clock::time_point start_;
};

}  // namespace loa::master
