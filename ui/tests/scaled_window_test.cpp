// The real window of the Windows program at 150 %: the board, the pieces and the marks
// are drawn in the window's device pixels, one and a half for each logical pixel, from
// the double-size pictures made down to that scale, while the window keeps its size and
// its clicks in logical pixels; on a monitor of another density it is drawn again there.
#include "ui/tests/scaled_window.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "platform/images.h"
#include "platform/test_driver.h"
#include "platform/win32/dialog_impl.h"
#include "platform/win32/resample.h"
#include "ui/game_window.h"
#include "ui/pictures.h"

namespace loa::testing {
namespace {

namespace driver = platform::testing;

constexpr int kBoardPixels = 600;  // 400 logical pixels at 150 %
constexpr int kSquare = 75;
constexpr platform::Colour kRed = platform::Rgb(255, 0, 0);

// A picture of the program's at 150 %, made from its double-size version.
platform::Image AtTheScale(int resourceId, int width, int height) {
  const platform::Image twice =
      driver::DoubleSizePixelsOf(platform::LoadBitmapFromProgram(resourceId));
  EXPECT_GT(twice.width, 0) << "no double-size version of picture " << resourceId;
  return platform::win32::Resampled(twice, width, height);
}

class ScaledWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<GameWindow>();
    driver::Open(*window);
  }
  std::unique_ptr<GameWindow> window;
};

TEST_F(ScaledWindowTest, KeepsItsSizeInLogicalPixelsWithTheDevicePixelsOfTheScale) {
  EXPECT_EQ(window->ClientRect().Width(), 400);
  EXPECT_EQ(window->ClientRect().Height(), 400);
  const platform::Image drawn = driver::DrawnClientArea(*window);
  EXPECT_EQ(drawn.width, kBoardPixels);
  EXPECT_EQ(drawn.height, kBoardPixels);
  const platform::Image shown = driver::ShownClientArea(*window);
  EXPECT_EQ(shown.width, kBoardPixels);
  EXPECT_EQ(shown.height, kBoardPixels);
}

// The empty squares of the start show the double-size board made down to 600 pixels:
// every pixel its own, none stretched from the board of 400.
TEST_F(ScaledWindowTest, EmptySquaresShowTheBoardAtTheScale) {
  const platform::Image board = AtTheScale(pictures::kBoard, kBoardPixels, kBoardPixels);
  const platform::Image drawn = driver::DrawnClientArea(*window);
  for (int y = kSquare; y < 7 * kSquare; ++y) {
    for (int x = kSquare; x < 7 * kSquare; ++x) {
      ASSERT_EQ(drawn.At(x, y), board.At(x, y)) << x << "," << y;
    }
  }
}

// Inside the piece of the top row's second square, the texture repeats from the client
// area's corner in device pixels of the token at the scale, 75 pixels a square.
TEST_F(ScaledWindowTest, PiecesShowTheTextureAtTheScale) {
  const platform::Image token = AtTheScale(pictures::kWhiteToken, kSquare, kSquare);
  const platform::Image drawn = driver::DrawnClientArea(*window);
  for (int y = 25; y < 50; ++y) {
    for (int x = kSquare + 25; x < kSquare + 50; ++x) {
      ASSERT_EQ(drawn.At(x, y), token.At(x % kSquare, y % kSquare)) << x << "," << y;
    }
  }
}

// A click at a logical point selects the piece of the square that holds that point; the
// red ring, a logical pixel wide (two device pixels), starts at the piece's left edge, 6
// logical pixels (9 device pixels) into the square.
TEST_F(ScaledWindowTest, AClickAtALogicalPointSelectsThePieceOfItsSquare) {
  struct Case {
    platform::Point click;
    int column;
  };
  const Case cases[] = {{{51, 1}, 1}, {{75, 25}, 1}, {{99, 49}, 1}, {{100, 25}, 2}, {{149, 48}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.click.x << "," << c.click.y);
    GameWindow fresh;
    driver::Open(fresh);
    driver::Click(fresh, c.click);
    const platform::Image drawn = driver::DrawnClientArea(fresh);
    const int left = c.column * kSquare + 9;
    const int middle = 37;
    EXPECT_NE(drawn.At(left - 1, middle), kRed);
    EXPECT_EQ(drawn.At(left, middle), kRed);
    EXPECT_EQ(drawn.At(left + 1, middle), kRed);
    EXPECT_NE(drawn.At(left + 3, middle), kRed);
  }
}

// Moved to a monitor at 100 %, the window takes the rectangle that Windows offers there
// and draws the board again from its own picture, a device pixel for each logical one.
TEST_F(ScaledWindowTest, OnAMonitorAt100PercentItIsDrawnAgainPixelForPixel) {
  HWND frame = window->impl().window;
  RECT now{};
  GetWindowRect(frame, &now);
  const RECT suggested{now.left, now.top, now.left + (now.right - now.left) * 2 / 3,
                       now.top + (now.bottom - now.top) * 2 / 3};
  SendMessageW(frame, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&suggested));
  driver::ProcessEvents();
  RECT after{};
  GetWindowRect(frame, &after);
  EXPECT_EQ(after.right - after.left, suggested.right - suggested.left);
  EXPECT_EQ(after.bottom - after.top, suggested.bottom - suggested.top);
  const platform::Image drawn = driver::DrawnClientArea(*window);
  EXPECT_EQ(drawn.width, window->ClientRect().Width());
  EXPECT_EQ(drawn.height, window->ClientRect().Height());
  const platform::Image board = driver::PixelsOf(platform::LoadBitmapFromProgram(pictures::kBoard));
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) ASSERT_EQ(drawn.At(x, y), board.At(x, y)) << x << "," << y;
  }
}

}  // namespace
}  // namespace loa::testing
