#include <gtest/gtest.h>

#include "cli/master_bench.h"

namespace loa::cli {
namespace {

// The hash of the Master benchmark's moves, depths and nodes changes only when the
// Master's play or its search changes; loa-cli bench --master prints it.
TEST(MasterBenchSignature, IsTheKnownSignature) {
  EXPECT_EQ(MasterBenchSignature(), 13044301576634633821ULL);
}

}  // namespace
}  // namespace loa::cli
