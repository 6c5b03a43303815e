#include <gtest/gtest.h>

#include <optional>

#include "platform/application.h"

// The window's screenshot leaves the caches of the system's font configuration to the
// leak checker of sanitizer builds; they are the system's, not the program's.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

// Listing the tests needs no screen.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::optional<platform::Application> application;
  if (!GTEST_FLAG_GET(list_tests)) application.emplace(argc, argv, "Lines Of Action");
  return RUN_ALL_TESTS();
}
