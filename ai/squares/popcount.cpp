#include "ai/squares/popcount.h"

namespace loa::squares {

bool HasPopcount() {
#if LOA_POPCOUNT_BUILDS
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt") != 0;
  }();
  return has;
#else
  return false;
#endif
}

}  // namespace loa::squares
