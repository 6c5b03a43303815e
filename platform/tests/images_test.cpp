// Bitmaps and icons by resource id, through the replaceable loader, and the clock.
#include "platform/images.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/clock.h"
#include "platform/test_driver.h"
#include "platform/tests/canvas.h"

namespace platform::tests {
namespace {

TEST(ImagesTest, AnIdWithoutAPictureGivesAnEmptyBitmapAndIcon) {
  EXPECT_FALSE(LoadBitmapFromProgram(4242).IsLoaded());
  EXPECT_FALSE(LoadIconResource(4242).IsLoaded());
  EXPECT_EQ(LoadBitmapFromProgram(4242).Width(), 0);
}

TEST(ImagesTest, BitmapsComeThroughTheLoaderInPlace) {
  const Image picture = CoordinatePicture(7, 5);
  const BitmapLoader previous =
      SetBitmapLoader([&](int id) { return id == 17 ? Bitmap::FromImage(picture) : Bitmap(); });
  const Bitmap loaded = LoadBitmapResource(17);
  const Bitmap missing = LoadBitmapResource(18);
  SetBitmapLoader(previous);
  ASSERT_TRUE(loaded.IsLoaded());
  EXPECT_EQ(loaded.Width(), 7);
  EXPECT_EQ(loaded.Height(), 5);
  EXPECT_EQ(testing::PixelsOf(loaded).pixels, picture.pixels);
  EXPECT_FALSE(missing.IsLoaded());
}

TEST(ClockTest, CountsRealMilliseconds) {
  const long start = ClockMilliseconds();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_GE(ClockMilliseconds() - start, 29);
}

}  // namespace
}  // namespace platform::tests
