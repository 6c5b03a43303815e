#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/dialog.h"
#include "platform/image.h"
#include "platform/menu.h"

namespace platform::tests {

inline constexpr int kHelpCommand = 900;
inline constexpr int kPlainCommand = 901;
inline constexpr int kCheckedCommand = 902;
inline constexpr int kRightCommand = 903;

// A dialog with a 300 x 80 client area that keeps the messages it receives.
class Canvas final : public Dialog {
 public:
  Canvas();

  int initialisations = 0;
  int paints = 0;
  int sizes = 0;
  std::vector<Point> presses;
  struct PointerMove {
    Point point;
    bool leftHeld;
  };
  std::vector<PointerMove> moves;
  std::vector<Point> releases;
  std::vector<int> commands;
  std::vector<int> closeRequests;  // the result each request to end asked for
  bool endsOnRequest = true;
  // The keys it was asked about, and those of them it takes; it takes none by default.
  std::vector<DialogKey> keys;
  std::vector<DialogKey> wantedKeys;
  // What OnPaint draws: nothing by default.
  std::function<void(Canvas&)> paint;
  // What OnSize does beyond counting: nothing by default.
  std::function<void(Canvas&)> sized;

 protected:
  bool OnOpen() override;
  void OnPaint() override;
  void OnLeftPress(Point point) override;
  void OnPointerMove(Point point, bool leftHeld) override;
  void OnLeftRelease(Point point) override;
  void OnSize() override;
  void OnCommand(int commandId) override;
  bool OnKey(DialogKey key) override;
  void OnCloseRequest(int result) override;
};

class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override;
  Image Drawn() const;
  std::unique_ptr<Canvas> canvas;
};

// A picture whose every pixel tells its own coordinates.
Image CoordinatePicture(int width, int height);

}  // namespace platform::tests
