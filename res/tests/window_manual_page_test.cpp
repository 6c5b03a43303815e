// The window's manual page against its menu: every menu, submenu and command, and the
// key of every command that has one, is in the page, with the keys that the window
// takes besides (F1 for help; Enter and Escape, which ask before the program ends).
#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "res/tests/manual_page.h"
#include "ui/game_menu.h"

namespace loa::testing {
namespace {

namespace fs = std::filesystem;

std::string KeyText(const platform::Shortcut& shortcut) {
  if (shortcut.standard == platform::StandardKey::Undo) return "Ctrl+Z";
  if (shortcut.standard == platform::StandardKey::Redo) return "Ctrl+Shift+Z";
  if (shortcut.ctrlLetter != 0) return std::string("Ctrl+") + shortcut.ctrlLetter;
  if (shortcut.letter != 0) return std::string(1, shortcut.letter);
  return "";
}

void Collect(std::span<const platform::MenuEntry> entries, std::vector<std::string>& texts,
             std::vector<std::string>& keys) {
  for (const platform::MenuEntry& entry : entries) {
    if (entry.IsSeparator()) continue;
    std::string text(entry.text);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    texts.push_back(text);
    if (!entry.shortcut.IsNone()) keys.push_back(KeyText(entry.shortcut));
    if (entry.IsSubmenu()) Collect(entry.submenu, texts, keys);
  }
}

class WindowManualPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    page_ = ReadManualPage(fs::path(LOA_SOURCE_DIR) / "res/lines-of-action.6");
    Collect(GameMenu(), texts_, keys_);
  }
  ManualPage page_;
  std::vector<std::string> texts_;
  std::vector<std::string> keys_;
};

TEST_F(WindowManualPageTest, NamesEveryMenuAndCommand) {
  EXPECT_GE(texts_.size(), 30u);
  for (const std::string& text : texts_) {
    EXPECT_TRUE(page_.Mentions(text)) << text;
  }
}

TEST_F(WindowManualPageTest, ExplainsEveryKeyInAParagraphOfItsOwn) {
  std::vector<std::string> keys = keys_;
  EXPECT_GE(keys.size(), 9u);
  for (const char* key : {"F1", "Enter", "Escape"}) keys.push_back(key);
  for (const std::string& key : keys) {
    EXPECT_TRUE(page_.tagWords.count(key)) << key;
  }
}

// The two views beyond the board, each with a paragraph of its own, and both kinds of
// game file.
TEST_F(WindowManualPageTest, ExplainsTheMoveListTheHintAndBothFileFormats) {
  for (const char* tag : {"Move", "Hint", ".loa", ".sgf"}) {
    EXPECT_TRUE(page_.tagWords.count(tag)) << tag;
  }
  EXPECT_TRUE(page_.Mentions("SGF"));
}

}  // namespace
}  // namespace loa::testing
