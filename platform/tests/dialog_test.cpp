// The dialog: its messages, its menu bar and check marks, its keys and its size.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/test_driver.h"
#include "platform/tests/canvas.h"

namespace platform::tests {
namespace {

using DialogTest = CanvasTest;

TEST_F(DialogTest, OpensOnceInitialisedAtTheSizeOfItsTemplate) {
  EXPECT_EQ(canvas->initialisations, 1);
  EXPECT_EQ(canvas->ClientRect().Width(), 300);
  EXPECT_EQ(canvas->ClientRect().Height(), 80);
  EXPECT_EQ(canvas->ScreenRect().Width(), 300);
  const Rect client = testing::ClientAreaRect(*canvas);
  EXPECT_GT(client.top, 0);
  EXPECT_EQ(client.left, 0);
  EXPECT_GE(testing::ProgressBarRect(*canvas).top, client.bottom);
  EXPECT_EQ(testing::ProgressLabel(*canvas), "Busy");
  EXPECT_EQ(testing::WindowTitle(*canvas), "Canvas");
}

TEST_F(DialogTest, LeftPressesArriveInClientCoordinatesAndOthersDoNot) {
  testing::Click(*canvas, Point{12, 34});
  testing::Click(*canvas, Point{40, 41}, testing::MouseButton::Right);
  testing::DoubleClick(*canvas, Point{7, 8});
  ASSERT_EQ(canvas->presses.size(), 3u);
  EXPECT_EQ(canvas->presses[0].x, 12);
  EXPECT_EQ(canvas->presses[0].y, 34);
  EXPECT_EQ(canvas->presses[1].x, 7);
  EXPECT_EQ(canvas->presses[2].y, 8);  // the double click's second press
}

// A drag reports its press, its moves with the button held and its release; a move
// without a button is reported as such.
TEST_F(DialogTest, DragsArriveAsAPressMovesAndARelease) {
  testing::Drag(*canvas, Point{10, 20}, Point{60, 30});
  ASSERT_EQ(canvas->presses.size(), 1u);
  EXPECT_EQ(canvas->presses[0].x, 10);
  ASSERT_FALSE(canvas->moves.empty());
  EXPECT_EQ(canvas->moves.back().point.x, 60);
  EXPECT_EQ(canvas->moves.back().point.y, 30);
  EXPECT_TRUE(canvas->moves.back().leftHeld);
  ASSERT_EQ(canvas->releases.size(), 1u);
  EXPECT_EQ(canvas->releases[0].x, 60);
  testing::MovePointer(*canvas, Point{5, 6});
  EXPECT_EQ(canvas->moves.back().point.x, 5);
  EXPECT_FALSE(canvas->moves.back().leftHeld);
}

TEST_F(DialogTest, TheClientAreaTakesTheSizeGivenAndKeepsItsLeastSize) {
  canvas->SetClientSize(420, 260);
  testing::ProcessEvents();
  EXPECT_EQ(canvas->ClientRect().Width(), 420);
  EXPECT_EQ(canvas->ClientRect().Height(), 260);
  canvas->SetMinimumClientSize(200, 120);
  testing::Resize(*canvas, 100, 100);
  EXPECT_EQ(canvas->ClientRect().Width(), 200);
  EXPECT_EQ(canvas->ClientRect().Height(), 120);
  canvas->SetMinimumClientSize(0, 0);
  testing::Resize(*canvas, 150, 150);
  EXPECT_EQ(canvas->ScreenRect().Width(), 150);
}

TEST_F(DialogTest, EveryChangeOfSizeIsReported) {
  const int before = canvas->sizes;
  testing::Resize(*canvas, 250, 200);
  EXPECT_GT(canvas->sizes, before);
  EXPECT_EQ(canvas->ScreenRect().Width(), 250);
  EXPECT_EQ(canvas->ScreenRect().Height(), 200);
}

TEST_F(DialogTest, TheHelpKeySendsTheHelpCommand) {
  testing::PressKey(*canvas, testing::Key::F1);
  EXPECT_EQ(canvas->commands, std::vector<int>{kHelpCommand});
}

TEST_F(DialogTest, ChoosingAnItemSendsItsCommandAndLeavesItsMark) {
  testing::ChooseMenuItem(*canvas, kCheckedCommand);
  testing::ChooseMenuItem(*canvas, kPlainCommand);
  EXPECT_EQ(canvas->commands, (std::vector<int>{kCheckedCommand, kPlainCommand}));
  EXPECT_TRUE(canvas->IsMenuItemChecked(kCheckedCommand));
  EXPECT_FALSE(canvas->IsMenuItemChecked(kPlainCommand));
  EXPECT_FALSE(testing::ChooseMenuItem(*canvas, 12345));
}

TEST_F(DialogTest, MarksAreSetByCommandId) {
  canvas->SetMenuItemChecked(kPlainCommand, true);
  canvas->SetMenuItemChecked(kCheckedCommand, false);
  const std::vector<testing::MenuNode> bar = testing::MenuBar(*canvas);
  ASSERT_EQ(bar.size(), 2u);
  ASSERT_EQ(bar[0].children.size(), 2u);
  EXPECT_TRUE(bar[0].children[0].checked);
  EXPECT_FALSE(bar[0].children[1].checked);
}

TEST_F(DialogTest, ARightAlignedMenuStandsAtTheRightEnd) {
  const Rect first = testing::MenuTitleRect(*canvas, "First");
  const Rect last = testing::MenuTitleRect(*canvas, "Last");
  EXPECT_LT(first.left, 20);
  EXPECT_GT(last.right, 300 - 20);
}

struct KeyCase {
  const char* name;
  testing::Key key;
  int result;
};

class EndingKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(EndingKeyTest, EndsTheModalRun) {
  Canvas canvas;
  const int result =
      testing::RunModalWith(canvas, [&] { testing::PressKey(canvas, GetParam().key); });
  EXPECT_EQ(result, GetParam().result);
  EXPECT_EQ(canvas.initialisations, 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, EndingKeyTest,
                         ::testing::Values(KeyCase{"Enter", testing::Key::Enter, kDialogOk},
                                           KeyCase{"Escape", testing::Key::Escape, kDialogCancel}),
                         [](const auto& info) { return std::string(info.param.name); });

// Enter, Escape and the close box only ask to end: a dialog that declines stays open.
TEST(CloseRequestTest, EveryWayOutAsksTheDialogWhichMayDecline) {
  Canvas canvas;
  canvas.endsOnRequest = false;
  bool stayedOpen = false;
  const int result = testing::RunModalWith(canvas, [&] {
    testing::PressKey(canvas, testing::Key::Enter);
    testing::PressKey(canvas, testing::Key::Escape);
    testing::PressCloseBox(canvas);
    testing::ProcessEvents();
    stayedOpen = testing::IsShown(canvas);
    canvas.endsOnRequest = true;
    testing::PressCloseBox(canvas);
  });
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(canvas.closeRequests,
            (std::vector<int>{kDialogOk, kDialogCancel, kDialogCancel, kDialogCancel}));
  EXPECT_EQ(result, kDialogCancel);
  EXPECT_FALSE(testing::IsShown(canvas));
}

// Each key reaches the dialog as its portable key; Enter and Escape that it takes do not
// ask to end it, and those it leaves still do.
TEST(DialogKeyTest, KeysReachTheDialogWhichMayLeaveThemToThePlatform) {
  Canvas canvas;
  canvas.endsOnRequest = false;
  const std::vector<std::pair<testing::Key, DialogKey>> keys = {
      {testing::Key::Left, DialogKey::Left},    {testing::Key::Right, DialogKey::Right},
      {testing::Key::Up, DialogKey::Up},        {testing::Key::Down, DialogKey::Down},
      {testing::Key::Space, DialogKey::Space},  {testing::Key::Home, DialogKey::Home},
      {testing::Key::End, DialogKey::End},      {testing::Key::Tab, DialogKey::Tab},
      {testing::Key::F6, DialogKey::F6},        {testing::Key::Enter, DialogKey::Enter},
      {testing::Key::Escape, DialogKey::Escape}};
  std::vector<DialogKey> expected;
  testing::RunModalWith(canvas, [&] {
    for (const bool wanted : {true, false}) {
      canvas.wantedKeys.clear();
      for (const auto& [key, dialogKey] : keys) {
        if (wanted) canvas.wantedKeys.push_back(dialogKey);
        expected.push_back(dialogKey);
        testing::PressKey(canvas, key);
      }
    }
    canvas.endsOnRequest = true;
    testing::PressCloseBox(canvas);
  });
  EXPECT_EQ(canvas.keys, expected);
  EXPECT_EQ(canvas.closeRequests, (std::vector<int>{kDialogOk, kDialogCancel, kDialogCancel}));
}

}  // namespace
}  // namespace platform::tests
