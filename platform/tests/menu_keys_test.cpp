// The keys of a menu bar: a shortcut beside a command's text that chooses it from the
// keyboard, and Alt with a letter of each title that opens its menu.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/test_driver.h"

namespace platform::tests {
namespace {

enum Commands { kNew = 1, kUndo, kRedo, kPlain, kAmpersand, kOther, kThird, kAbout };

constexpr MenuEntry kFileMenu[] = {
    Command("New", kNew, Ctrl('N')),
    Command("Take back", kUndo, Standard(StandardKey::Undo)),
    Command("Replay", kRedo, Standard(StandardKey::Redo)),
    Command("Plain", kPlain),
    Command("Salt & pepper", kAmpersand),
};
constexpr MenuEntry kOtherMenu[] = {Command("Other", kOther, Ctrl('r'))};
constexpr MenuEntry kThirdMenu[] = {Command("Third", kThird)};
constexpr MenuEntry kHelpMenu[] = {Command("About", kAbout)};
// The second and third titles begin with a letter that an earlier title has taken.
constexpr MenuEntry kMenuBar[] = {Submenu("File", kFileMenu), Submenu("Fun", kOtherMenu),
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

struct ShortcutCase {
  const char* name;
  std::size_t item;
  const char* keys;  // as shown, and as pressed
  int command;
};

class MenuShortcutTest : public MenuKeysTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(MenuShortcutTest, ShowsTheKeyBesideTheUnchangedTextAndTheKeyChoosesTheCommand) {
  const ShortcutCase& item = GetParam();
  EXPECT_EQ(bar[0].children[item.item].text, std::string(kFileMenu[item.item].text));
  EXPECT_EQ(testing::MenuItemShortcut(*dialog, item.command), item.keys);
  testing::PressKeys(*dialog, item.keys);
  EXPECT_EQ(dialog->commands, std::vector<int>{item.command});
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuShortcutTest,
                         ::testing::Values(ShortcutCase{"CtrlLetter", 0, "Ctrl+N", kNew},
                                           ShortcutCase{"Undo", 1, "Ctrl+Z", kUndo},
                                           ShortcutCase{"Redo", 2, "Ctrl+Shift+Z", kRedo}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuKeysTest, RedoAlsoTakesThePlatformsOtherKey) {
  testing::PressKeys(*dialog, "Ctrl+Y");
  EXPECT_EQ(dialog->commands, std::vector<int>{kRedo});
}

TEST_F(MenuKeysTest, ALowerCaseLetterGivesTheSameKey) {
  EXPECT_EQ(testing::MenuItemShortcut(*dialog, kOther), "Ctrl+R");
  testing::PressKeys(*dialog, "Ctrl+R");
  EXPECT_EQ(dialog->commands, std::vector<int>{kOther});
}

TEST_F(MenuKeysTest, CommandsWithoutAShortcutShowNoneAndKeepTheirTexts) {
  EXPECT_EQ(testing::MenuItemShortcut(*dialog, kPlain), "");
  EXPECT_EQ(bar[0].children[4].text, "Salt & pepper");
}

TEST_F(MenuKeysTest, EachTitleKeepsItsTextAndGetsALetterOfItsOwn) {
  ASSERT_EQ(bar.size(), 4u);
  const char* texts[] = {"File", "Fun", "f & u", "Help"};
  const char mnemonics[] = {'F', 'U', 0, 'H'};
  for (std::size_t i = 0; i < bar.size(); ++i) {
    EXPECT_EQ(bar[i].text, texts[i]) << i;
    EXPECT_EQ(testing::MenuTitleMnemonic(*dialog, texts[i]), mnemonics[i]) << texts[i];
  }
}

TEST_F(MenuKeysTest, AltWithTheLetterOpensTheMenu) {
  EXPECT_EQ(testing::OpenMenu(), "");
  testing::PressKeys(*dialog, "Alt+U");
  EXPECT_EQ(testing::OpenMenu(), "Fun");
  EXPECT_TRUE(dialog->commands.empty());
}

}  // namespace
}  // namespace platform::tests
