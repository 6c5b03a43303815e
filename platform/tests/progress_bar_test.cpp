// The progress bar's four operations, and what the bar shows.
#include <gtest/gtest.h>

#include "platform/test_driver.h"
#include "platform/tests/canvas.h"

namespace platform::tests {
namespace {

using ProgressBarTest = CanvasTest;

TEST_F(ProgressBarTest, StartsEmptyOverAHundred) {
  EXPECT_EQ(canvas->Progress().Position(), 0);
  EXPECT_EQ(canvas->Progress().Maximum(), 100);
  EXPECT_EQ(testing::ShownProgressValue(*canvas), 0);
}

TEST_F(ProgressBarTest, StepsByTheStepAndShowsEachStep) {
  ProgressBar& bar = canvas->Progress();
  bar.SetRange(12);
  bar.SetPosition(0);
  bar.SetStep(3);
  bar.Step();
  bar.Step();
  EXPECT_EQ(bar.Position(), 6);
  EXPECT_EQ(testing::ShownProgressValue(*canvas), 6);
}

TEST_F(ProgressBarTest, StartsOverPastTheMaximum) {
  ProgressBar& bar = canvas->Progress();
  bar.SetRange(10);
  bar.SetStep(4);
  bar.SetPosition(8);
  bar.Step();
  EXPECT_EQ(bar.Position(), 2);
}

TEST_F(ProgressBarTest, KeepsThePositionWithinTheRange) {
  ProgressBar& bar = canvas->Progress();
  bar.SetPosition(80);
  bar.SetRange(50);
  EXPECT_EQ(bar.Position(), 50);
  bar.SetPosition(-3);
  EXPECT_EQ(bar.Position(), 0);
  bar.SetRange(0);
  EXPECT_EQ(bar.Maximum(), 0);
  EXPECT_EQ(testing::ShownProgressValue(*canvas), 0);
}

}  // namespace
}  // namespace platform::tests
