#include "play/search_limits.h"

#include "ai/processors.h"
#include "play/game.h"

namespace loa {

SearchLimits LimitsOf(const GameSettings& settings) {
  SearchLimits limits;
  limits.level = settings.level;
  limits.threads = settings.threads;
  if (!settings.master.inForce) return limits;
  limits.master = true;
  limits.strength = settings.master.strength;
  limits.depth = settings.master.depth;
  limits.nodes = settings.master.nodes;
  const bool untimedLimit = limits.nodes > 0 || limits.depth > 0;
  if (settings.master.moveTimeGiven || !untimedLimit)
    limits.moveTime = std::chrono::milliseconds(settings.master.moveTimeMs);
  return limits;
}

int ThreadCount(const SearchLimits& limits) {
  return limits.threads > 0 ? limits.threads : AvailableProcessors();
}

master::SearchLimits MasterSearchLimits(const SearchLimits& limits) {
  master::SearchLimits master;
  master.depth = limits.depth;
  master.nodes = limits.nodes;
  master.time = limits.moveTime;
  master.clock = limits.clock;
  master.threads = ThreadCount(limits);
  return master;
}

}  // namespace loa
