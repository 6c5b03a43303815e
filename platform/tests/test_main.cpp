#include <gtest/gtest.h>

#include <optional>

#include "platform/application.h"

// Listing the tests needs no screen.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::optional<platform::Application> application;
  if (!GTEST_FLAG_GET(list_tests)) application.emplace(argc, argv, "Platform Tests");
  return RUN_ALL_TESTS();
}
