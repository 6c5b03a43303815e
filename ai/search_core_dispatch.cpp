#include <iterator>

#include "ai/search_core.h"
#include "ai/squares/popcount.h"

namespace loa::core {

namespace portable {
extern const Functions kFunctions;
}

#if LOA_CORE_POPCNT
namespace popcnt {
extern const Functions kFunctions;
}
namespace avx2 {
extern const Functions kFunctions;
}
#endif

namespace {

// How many of the builds, in the order of BuildsForThisProcessor, this processor runs.
int BuildsThisProcessorRuns() {
#if LOA_CORE_POPCNT
  if (!squares::HasPopcount()) return 1;
  return __builtin_cpu_supports("avx2") ? 3 : 2;
#else
  return 1;
#endif
}

}  // namespace

const Functions& ForThisProcessor() {
  return *BuildsForThisProcessor().back();
}

std::span<const Functions* const> BuildsForThisProcessor() {
#if LOA_CORE_POPCNT
  static constexpr const Functions* kBuilds[] = {&portable::kFunctions, &popcnt::kFunctions,
                                                 &avx2::kFunctions};
#else
  static constexpr const Functions* kBuilds[] = {&portable::kFunctions};
#endif
  static const int builds = BuildsThisProcessorRuns();
  return std::span(kBuilds, static_cast<std::size_t>(builds));
}

}  // namespace loa::core
