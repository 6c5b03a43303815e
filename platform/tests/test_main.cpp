#include <gtest/gtest.h>

#include <optional>

#include "platform/application.h"
#include "platform/tests/isolated_home.h"

// Listing the tests needs no screen.
// Static, so that its folder is removed also when a test ends the process with exit();
// shared, so that a death test ending with _Exit leaves no folder behind.
const platform::tests::IsolatedHome isolatedHome(
    platform::tests::IsolatedHome::Sharing::WithChildProcesses);

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::optional<platform::Application> application;
  if (!GTEST_FLAG_GET(list_tests)) application.emplace(argc, argv, "Platform Tests");
  return RUN_ALL_TESTS();
}
