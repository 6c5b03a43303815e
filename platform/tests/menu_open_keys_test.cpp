// Alt with a title's letter opens its menu, which stays open until closed. On Win32 a
// menu is open only inside the modal loop that tracks it, out of a test's reach.
#include <gtest/gtest.h>

#include "platform/test_driver.h"
#include "platform/tests/menu_keys_fixture.h"

namespace platform::tests {
namespace {

TEST_F(MenuKeysTest, AltWithTheLetterOpensTheMenu) {
  EXPECT_EQ(testing::OpenMenu(), "");
  testing::PressKeys(*dialog, "Alt+U");
  EXPECT_EQ(testing::OpenMenu(), "Fun");
  EXPECT_TRUE(dialog->commands.empty());
}

}  // namespace
}  // namespace platform::tests
