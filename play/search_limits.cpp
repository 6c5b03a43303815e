#include "play/search_limits.h"

#include <algorithm>

#include "ai/processors.h"
#include "play/game.h"

namespace loa {

namespace {

constexpr long long kMovesToPlan = 30;
constexpr long long kClockReserveMs = 50;

}  // namespace

SearchLimits LimitsOf(const GameSettings& settings) {
  SearchLimits limits;
  limits.level = settings.level;
  limits.threads = settings.threads;
  if (!settings.master.inForce) return limits;
  limits.master = true;
  limits.depth = settings.master.depth;
  limits.nodes = settings.master.nodes;
  limits.moveTime = std::chrono::milliseconds(settings.master.moveTimeMs);
  return limits;
}

int ThreadCount(const SearchLimits& limits) {
  return limits.threads > 0 ? limits.threads : AvailableProcessors();
}

std::chrono::milliseconds MoveTimeOf(const SearchLimits& limits) {
  if (!limits.clock) return limits.moveTime;
  const long long left = limits.clock->left.count();
  const long long share = left / kMovesToPlan + limits.clock->increment.count();
  const long long most = std::max(left - kClockReserveMs, 1LL);
  return std::chrono::milliseconds(std::clamp(std::min(share, most), 1LL, kMaxMoveTimeMs));
}

master::SearchLimits MasterSearchLimits(const SearchLimits& limits) {
  master::SearchLimits master;
  master.depth = limits.depth;
  master.nodes = limits.nodes;
  master.time = MoveTimeOf(limits);
  master.threads = ThreadCount(limits);
  return master;
}

}  // namespace loa
