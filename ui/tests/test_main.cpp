#include <gtest/gtest.h>

#include <optional>

#include "platform/application.h"
#include "platform/tests/isolated_home.h"
#include "ui/game_window.h"
#ifdef _WIN32
#include "ui/tests/monitor_density.h"
#endif

// Tests that end the process with exit(), as the Exit command does, leave the caches of
// the system's font configuration to the leak checker of sanitizer builds; they are
// the system's, not the program's.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

// One application object for every test, as in the program; death tests run in a
// fresh copy of this process, which makes its own. Listing the tests needs no screen.
// Static, so that its folder is removed also when a test ends the process with exit();
// shared, so that a death test ending with _Exit leaves no folder behind.
const platform::tests::IsolatedHome isolatedHome(
    platform::tests::IsolatedHome::Sharing::WithChildProcesses);

// On Windows the windows take the screen's density, as the program's do, so that its
// pictures can be taken at any scale (scripts/screenshot-views).
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
#ifdef _WIN32
  loa::testing::BecomeAwareOfEachMonitorsDensity();
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::optional<platform::Application> application;
  if (!GTEST_FLAG_GET(list_tests)) application.emplace(argc, argv, loa::kApplicationName);
  return RUN_ALL_TESTS();
}
