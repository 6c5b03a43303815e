// Help, "Rules and keys": a window of its own with the rules, every key, the levels and
// the views.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "platform/shortcut_text.h"
#include "platform/text_window.h"
#include "ui/commands.h"
#include "ui/game_menu.h"
#include "ui/tests/game_window_fixture.h"

namespace loa::testing {
namespace {

namespace driver = platform::testing;

using RulesAndKeysTest = GameWindowTest;

void ExpectEveryMenuKey(const std::string& text, std::span<const platform::MenuEntry> entries) {
  for (const platform::MenuEntry& entry : entries) {
    if (entry.IsSubmenu()) ExpectEveryMenuKey(text, entry.submenu);
    const std::string key = platform::ShortcutText(entry.shortcut);
    if (key.empty()) continue;
    EXPECT_NE(text.find(key + " -- "), std::string::npos) << key;
  }
}

TEST_F(RulesAndKeysTest, OpensAWindowWithTheRulesEveryKeyTheLevelsAndTheViews) {
  EXPECT_EQ(window->RulesAndKeys(), nullptr);
  Choose(commands::kRulesAndKeys);
  EXPECT_TRUE(messages.requests.empty());
  ASSERT_NE(window->RulesAndKeys(), nullptr);
  const driver::TextSeen seen = driver::ReadTextWindow(*window->RulesAndKeys());
  EXPECT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, "Rules and keys");
  EXPECT_TRUE(seen.scrolls) << "the text runs beyond the window";
  for (const char* part :
       {"RULES OF LINES OF ACTION", "as many squares as there are pieces of both colours",
        "captures it", "one group", "Ctrl+N -- File, New Game, Normal", "F1 -- Help",
        "Enter or Escape", "Home, End", "Arrow keys -- move the square cursor",
        "Space or Enter -- picks up", "Escape -- drops",
        "with none, asks \"quit game ?\"", "F6", "once they are\nclicked", "1 to 6", "Master (1 second a move)",
        "Master (10 seconds a move)", "Master strength...", "1 to 10", "classic view",
        "player's view", "Fast normal"}) {
    EXPECT_NE(seen.text.find(part), std::string::npos) << part;
  }
  ExpectEveryMenuKey(seen.text, GameMenu());
}

// Choosing it again brings back the same window once it is hidden.
TEST_F(RulesAndKeysTest, ChoosingItAgainShowsTheSameWindow) {
  Choose(commands::kRulesAndKeys);
  platform::TextWindow* first = window->RulesAndKeys();
  ASSERT_NE(first, nullptr);
  first->Hide();
  EXPECT_FALSE(driver::ReadTextWindow(*first).shown);
  Choose(commands::kRulesAndKeys);
  EXPECT_EQ(window->RulesAndKeys(), first);
  EXPECT_TRUE(driver::ReadTextWindow(*first).shown);
}

}  // namespace
}  // namespace loa::testing
