#include <gtest/gtest.h>

#include "cli/bench.h"

namespace loa::cli {
namespace {

// The node count of the benchmark's searches changes only when the search changes: the
// moves it plays, or the number of nodes it visits to find them. Levels 1 to 3 keep the
// test quick; loa-cli bench prints the count of all six.
TEST(BenchSignature, IsTheKnownNodeCount) {
  EXPECT_EQ(BenchSignature(3), 131582u);
}

TEST(BenchSignature, IsTheSameOnEveryThreadCount) {
  for (int threads : {2, 4, 9}) EXPECT_EQ(BenchSignature(3, threads), 131582u) << threads;
}

}  // namespace
}  // namespace loa::cli
