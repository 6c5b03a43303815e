// The Win32 backend's pictures at another size: averaged where they are made smaller,
// blended between neighbours where they are made larger, so that a board enlarged past
// its picture shows no steps of whole source pixels.
#include "platform/win32/resample.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::tests {
namespace {

// A row or column of greys, one byte each.
Image Greys(const std::vector<int>& levels, bool across) {
  Image image{across ? static_cast<int>(levels.size()) : 1,
              across ? 1 : static_cast<int>(levels.size()),
              {}};
  for (int level : levels) image.pixels.push_back(Rgb(level, level, level));
  return image;
}

std::vector<int> LevelsOf(const Image& image) {
  std::vector<int> levels;
  for (Colour pixel : image.pixels) levels.push_back(RedOf(pixel));
  return levels;
}

TEST(ResampleTest, GivesEachDirectionItsAverageOrItsBlend) {
  struct Case {
    std::string what;
    std::vector<int> from;
    int size;
    std::vector<int> expected;
  };
  const std::vector<Case> cases = {
      {"the same size", {0, 90, 255}, 3, {0, 90, 255}},
      {"halved", {0, 0, 255, 255}, 2, {0, 255}},
      {"halved, fine lines", {0, 255, 0, 255}, 2, {128, 128}},
      {"to two thirds", {0, 255, 30}, 2, {85, 105}},
      {"doubled", {0, 255}, 4, {0, 64, 191, 255}},
      {"doubled, three", {0, 100, 200}, 6, {0, 25, 75, 125, 175, 200}},
      {"to one and a half", {0, 120}, 3, {0, 60, 120}},
      {"one pixel enlarged", {77}, 3, {77, 77, 77}},
      {"an even picture enlarged", {40, 40, 40}, 7, {40, 40, 40, 40, 40, 40, 40}},
  };
  for (const Case& c : cases) {
    for (bool across : {true, false}) {
      const Image from = Greys(c.from, across);
      const Image made = win32::Resampled(from, across ? c.size : 1, across ? 1 : c.size);
      EXPECT_EQ(LevelsOf(made), c.expected) << c.what << (across ? ", across" : ", down");
    }
  }
}

// Enlarged in one direction and made smaller in the other, each direction as on its own.
TEST(ResampleTest, EnlargesOneDirectionWhileItAveragesTheOther) {
  const Image from{2, 2, {Rgb(0, 0, 0), Rgb(200, 200, 200), Rgb(100, 100, 100), Rgb(0, 0, 0)}};
  const Image made = win32::Resampled(from, 4, 1);
  EXPECT_EQ(LevelsOf(made), (std::vector<int>{50, 63, 88, 100}));
}

TEST(ResampleTest, KeepsEachChannelApart) {
  const Image from{2, 1, {Rgb(255, 0, 10), Rgb(0, 255, 210)}};
  const Image made = win32::Resampled(from, 4, 1);
  ASSERT_EQ(made.pixels.size(), 4u);
  EXPECT_EQ(made.pixels[1], Rgb(191, 64, 60));
  EXPECT_EQ(made.pixels[2], Rgb(64, 191, 160));
}

}  // namespace
}  // namespace platform::tests
