#include <gtest/gtest.h>

#include <optional>

#include "ai/master/transposition_table.h"

namespace loa {
namespace {

using master::Bound;
using master::Move;
using master::TableEntry;
using master::TranspositionTable;

constexpr std::uint64_t kKey = 0x123456789abcdefULL;

struct Replacement {
  const char* name;
  bool newSearch;  // the second entry comes from a later search
  int depth;
  Bound bound;
  int expectedDepth;
};

// An entry of the same position gives way to a deeper one, to one of a later search and
// to an exact value; a shallower bound of the same search leaves it.
TEST(MasterTable, ReplacesAnEntryByDepthAgeAndBound) {
  const Replacement cases[] = {
      {"shallower bound, same search", false, 3, Bound::Lower, 6},
      {"shallower upper bound, same search", false, 2, Bound::Upper, 6},
      {"deeper bound, same search", false, 8, Bound::Lower, 8},
      {"shallower exact value, same search", false, 3, Bound::Exact, 3},
      {"shallower bound, later search", true, 3, Bound::Lower, 3},
  };
  for (const Replacement& replacement : cases) {
    TranspositionTable table(std::size_t{1} << 16);
    table.NewSearch();
    table.Store(kKey, Move{1, 2}, 10, 6, Bound::Lower);
    if (replacement.newSearch) table.NewSearch();
    table.Store(kKey, Move{3, 4}, 20, replacement.depth, replacement.bound);
    const std::optional<TableEntry> entry = table.Probe(kKey);
    ASSERT_TRUE(entry.has_value()) << replacement.name;
    EXPECT_EQ(entry->depth, replacement.expectedDepth) << replacement.name;
  }
}

// Positions of one bucket: a fifth entry takes the slot of least depth, an earlier
// search's entries counting as shallower.
TEST(MasterTable, AFullBucketLosesItsShallowestEntryCountingAge) {
  TranspositionTable table(64);  // a single bucket
  table.NewSearch();
  table.Store(1, Move{1, 2}, 0, 5, Bound::Lower);
  table.NewSearch();
  table.Store(2, Move{1, 2}, 0, 5, Bound::Lower);
  table.Store(3, Move{1, 2}, 0, 2, Bound::Lower);
  table.Store(4, Move{1, 2}, 0, 7, Bound::Lower);
  table.Store(5, Move{1, 2}, 0, 4, Bound::Lower);
  EXPECT_FALSE(table.Probe(1).has_value());
  for (std::uint64_t key : {2, 3, 4, 5}) EXPECT_TRUE(table.Probe(key).has_value()) << key;
}

}  // namespace
}  // namespace loa
