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

const Functions& ForThisProcessor() {
#if LOA_CORE_POPCNT
  if (__builtin_cpu_supports("popcnt")) return popcnt::kFunctions;
#endif
  return portable::kFunctions;
}

}  // namespace loa::core
