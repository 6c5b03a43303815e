#include <iterator>

#include "ai/search_core.h"

namespace loa::core {

namespace portable {
extern const Functions kFunctions;
}

#if LOA_CORE_POPCNT
namespace popcnt {
extern const Functions kFunctions;
}
#endif

namespace {

bool HasPopcount() {
#if LOA_CORE_POPCNT
  return __builtin_cpu_supports("popcnt");
#else
  return false;
#endif
}

}  // namespace

const Functions& ForThisProcessor() {
  return *BuildsForThisProcessor().back();
}

std::span<const Functions* const> BuildsForThisProcessor() {
#if LOA_CORE_POPCNT
  static constexpr const Functions* kBuilds[] = {&portable::kFunctions, &popcnt::kFunctions};
#else
  static constexpr const Functions* kBuilds[] = {&portable::kFunctions};
#endif
  return std::span(kBuilds, HasPopcount() ? std::size(kBuilds) : 1);
}

}  // namespace loa::core
