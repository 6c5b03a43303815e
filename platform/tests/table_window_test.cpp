// The table window as the screen shows it.
#include "platform/table_window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/chart_window.h"
#include "platform/test_driver.h"
#include "platform/tests/canvas.h"

namespace platform::tests {
namespace {

using TableWindowTest = CanvasTest;

// The columns that differ between two pictures of the same size, as [first, last].
std::pair<int, int> ChangedColumns(const Image& before, const Image& after) {
  int first = after.width;
  int last = -1;
  for (int y = 0; y < after.height; ++y) {
    for (int x = 0; x < after.width; ++x) {
      if (before.At(x, y) == after.At(x, y)) continue;
      first = std::min(first, x);
      last = std::max(last, x);
    }
  }
  return {first, last};
}

// A heading runs across the whole line, not cut to the narrow column of the labels.
TEST_F(TableWindowTest, AHeadingShowsWholeAcrossItsLine) {
  TableWindow table("Moves", {"White", "Black"});
  table.ShowBeside(*canvas);
  table.SetTable({}, std::nullopt, "");
  testing::ProcessEvents();
  const Image empty = testing::ShownTable(table);
  table.SetTable({TableRow{"Normal start position", {}, true}}, std::nullopt, "");
  testing::ProcessEvents();
  const Image headed = testing::ShownTable(table);
  ASSERT_EQ(empty.width, headed.width);
  ASSERT_EQ(empty.height, headed.height);
  const auto [first, last] = ChangedColumns(empty, headed);
  ASSERT_LE(first, last);
  EXPECT_GE(last - first, 80) << first << " to " << last;
}

}  // namespace
}  // namespace platform::tests
