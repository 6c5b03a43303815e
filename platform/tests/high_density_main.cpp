#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/application.h"

// Every test here runs on a screen of twice the density: two device pixels per logical
// pixel each way, as Qt makes it for QT_SCALE_FACTOR=2 before the application starts.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("QT_SCALE_FACTOR", "2", 1);
  std::optional<platform::Application> application;
  if (!GTEST_FLAG_GET(list_tests)) application.emplace(argc, argv, "High Density Tests");
  return RUN_ALL_TESTS();
}
