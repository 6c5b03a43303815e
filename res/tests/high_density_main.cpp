#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/application.h"

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

// Every test here runs on a screen of twice the density, as Qt makes it for
// QT_SCALE_FACTOR=2 before the application starts. Listing the tests needs no screen.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("QT_SCALE_FACTOR", "2", 1);
  std::optional<platform::Application> application;
  if (!GTEST_FLAG_GET(list_tests)) application.emplace(argc, argv, "Lines Of Action");
  return RUN_ALL_TESTS();
}
