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

// Made at another size from its largest version, with a version of twice that size.
TEST(ImagesTest, AScaledBitmapHasTheSizeAskedForAndThePicturesColours) {
  const Colour colour = Rgb(30, 120, 210);
  const Image plain{6, 4, std::vector<Colour>(24, colour)};
  const Image twice{12, 8, std::vector<Colour>(96, colour)};
  const Bitmap scaled = Bitmap::FromImages(plain, twice).Scaled(15, 10);
  ASSERT_TRUE(scaled.IsLoaded());
  EXPECT_EQ(scaled.Width(), 15);
  EXPECT_EQ(scaled.Height(), 10);
  const Image pixels = testing::PixelsOf(scaled);
  EXPECT_EQ(pixels.pixels, std::vector<Colour>(150, colour));
  const Image doubleSize = testing::DoubleSizePixelsOf(scaled);
  EXPECT_EQ(doubleSize.width, 30);
  EXPECT_EQ(doubleSize.height, 20);
  EXPECT_FALSE(Bitmap().Scaled(10, 10).IsLoaded());
}

TEST(ClockTest, CountsRealMilliseconds) {
  const long start = ClockMilliseconds();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_GE(ClockMilliseconds() - start, 29);
}

}  // namespace
}  // namespace platform::tests
