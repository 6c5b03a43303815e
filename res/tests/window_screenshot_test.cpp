// The screenshot of the metainfo: the real window, offscreen, at its first size, with a
// white piece selected and its moves marked. `res/make_screenshot` copies it into res/.
#include <gtest/gtest.h>

#include "platform/test_driver.h"
#include "ui/game_window.h"

namespace loa::testing {
namespace {

namespace driver = platform::testing;

TEST(WindowScreenshotTest, ShowsTheWindowWithASelectedPiece) {
  GameWindow window;
  driver::Open(window);
  driver::Click(window, platform::Point{125, 25});  // a white piece of the top row
  const platform::Image shown = driver::ShownWindow(window);
  const platform::Rect frame = window.GetWindowRect();
  EXPECT_EQ(shown.width % frame.Width(), 0);
  EXPECT_EQ(shown.width / frame.Width(), shown.height / frame.Height());
  EXPECT_TRUE(driver::SavePng(shown, LOA_BUILD_DIR "/res/tests/screenshot.png"));
}

}  // namespace
}  // namespace loa::testing
