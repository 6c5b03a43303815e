#include "platform/tests/canvas.h"

#include <algorithm>

#include "platform/test_driver.h"

namespace platform::tests {

namespace {

constexpr MenuEntry kFirst[] = {Command("Plain", kPlainCommand),
                                Command("Checked", kCheckedCommand, true)};
constexpr MenuEntry kLast[] = {Command("Right", kRightCommand)};
constexpr MenuEntry kMenuBar[] = {Submenu("First", kFirst), RightAlignedSubmenu("Last", kLast)};

DialogTemplate CanvasTemplate() {
  DialogTemplate dialogTemplate;
  dialogTemplate.title = "Canvas";
  dialogTemplate.clientWidth = 300;
  dialogTemplate.clientHeight = 80;
  dialogTemplate.menu = kMenuBar;
  dialogTemplate.progressLabel = "Busy";
  dialogTemplate.helpCommandId = kHelpCommand;
  return dialogTemplate;
}

}  // namespace

Canvas::Canvas() : Dialog(CanvasTemplate()) {}

bool Canvas::OnOpen() {
  ++initialisations;
  return true;
}

void Canvas::OnPaint() {
  ++paints;
  if (paint) paint(*this);
}

void Canvas::OnLeftPress(Point point) {
  presses.push_back(point);
}

void Canvas::OnPointerMove(Point point, bool leftHeld) {
  moves.push_back(PointerMove{point, leftHeld});
}

void Canvas::OnLeftRelease(Point point) {
  releases.push_back(point);
}

void Canvas::OnSize() {
  ++sizes;
  if (sized) sized(*this);
}

void Canvas::OnCommand(int commandId) {
  commands.push_back(commandId);
}

bool Canvas::OnKey(DialogKey key) {
  keys.push_back(key);
  return std::find(wantedKeys.begin(), wantedKeys.end(), key) != wantedKeys.end();
}

void Canvas::OnCloseRequest(int result) {
  closeRequests.push_back(result);
  if (endsOnRequest) End(result);
}

void CanvasTest::SetUp() {
  canvas = std::make_unique<Canvas>();
  testing::Open(*canvas);
}

Image CanvasTest::Drawn() const {
  return testing::DrawnClientArea(*canvas);
}

Image CoordinatePicture(int width, int height) {
  Image picture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.pixels.push_back(Rgb(x, y, 200));
  }
  return picture;
}

}  // namespace platform::tests
