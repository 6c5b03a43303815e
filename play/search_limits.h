#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "ai/master/search.h"
#include "ai/player/master_strength.h"

namespace loa {

struct GameSettings;

// The longest time a move of the Master level may be given, in milliseconds: a day.
inline constexpr long long kMaxMoveTimeMs = 86'400'000;

// The limits of one search. The six levels search to the depth of their level; the
// Master searches until the first of its depth, nodes and time is reached; a node or
// depth limit given without a time has none.
struct SearchLimits {
  bool master = false;                     // the Master player searches, else the level's
  int level = 3;                           // 1 to 6
  int depth = 0;                           // the Master's deepest iteration; 0 for none
  std::uint64_t nodes = 0;                 // 0 for none (the six levels keep kDefaultNodeLimit)
  std::chrono::milliseconds moveTime{0};   // the Master's time; 0 for none
  std::optional<master::GameClock> clock;  // given, the Master's time is planned from it
  int threads = 0;                         // 0: as many as there are processors it may run on
  int strength = kFullStrength;            // of the Master, see StrengthStep
};

// The limits with which the game's settings have the computer search: the level in
// force, and for the Master its move time, node limit, depth and threads.
SearchLimits LimitsOf(const GameSettings& settings);

// The threads a search of these limits runs on, at least one.
int ThreadCount(const SearchLimits& limits);

// The limits as the Master's search takes them.
master::SearchLimits MasterSearchLimits(const SearchLimits& limits);

}  // namespace loa
