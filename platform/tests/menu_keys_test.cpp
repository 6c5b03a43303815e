// The keys of a menu bar: a shortcut beside a command's text that chooses it from the
// keyboard, and Alt with a letter of each title that opens its menu.
#include <gtest/gtest.h>

#include <vector>

#include "platform/test_driver.h"
#include "platform/tests/menu_keys_fixture.h"

namespace platform::tests {
namespace {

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

}  // namespace
}  // namespace platform::tests
