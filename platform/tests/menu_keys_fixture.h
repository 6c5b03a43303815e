#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/test_driver.h"

namespace platform::tests {

// A dialog whose menu bar has commands with and without shortcuts, and titles that
// compete for their Alt letters; the fixture opens it.
enum MenuKeysCommand { kNew = 1, kUndo, kRedo, kPlain, kAmpersand, kOther, kThird, kAbout };

inline constexpr MenuEntry kFileMenu[] = {
    Command("New", kNew, Ctrl('N')),
    Command("Take back", kUndo, Standard(StandardKey::Undo)),
    Command("Replay", kRedo, Standard(StandardKey::Redo)),
    Command("Plain", kPlain),
    Command("Salt & pepper", kAmpersand),
};
inline constexpr MenuEntry kOtherMenu[] = {Command("Other", kOther, Ctrl('r'))};
inline constexpr MenuEntry kThirdMenu[] = {Command("Third", kThird)};
inline constexpr MenuEntry kHelpMenu[] = {Command("About", kAbout)};
// The second and third titles begin with a letter that an earlier title has taken.
inline constexpr MenuEntry kMenuBar[] = {Submenu("File", kFileMenu), Submenu("Fun", kOtherMenu),
                                         Submenu("f & u", kThirdMenu),
                                         RightAlignedSubmenu("Help", kHelpMenu)};

class KeyedDialog final : public Dialog {
 public:
  KeyedDialog() : Dialog(Template()) {}
  std::vector<int> commands;

 protected:
  void OnCommand(int commandId) override { commands.push_back(commandId); }

 private:
  static DialogTemplate Template() {
    DialogTemplate dialogTemplate;
    dialogTemplate.title = "Keys";
    dialogTemplate.clientWidth = 300;
    dialogTemplate.clientHeight = 80;
    dialogTemplate.menu = kMenuBar;
    return dialogTemplate;
  }
};

class MenuKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog = std::make_unique<KeyedDialog>();
    testing::Open(*dialog);
    bar = testing::MenuBar(*dialog);
  }
  void TearDown() override { testing::CloseMenus(); }

  std::unique_ptr<KeyedDialog> dialog;
  std::vector<testing::MenuNode> bar;
};

}  // namespace platform::tests
