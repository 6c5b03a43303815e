#include "platform/tests/isolated_home.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform::tests {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
constexpr char kHome[] = "USERPROFILE";
constexpr char kConfiguration[] = "/AppData/Roaming";
#else
constexpr char kHome[] = "HOME";
constexpr char kConfiguration[] = "/.config";
#endif

TEST(IsolatedHomeTest, TheFolderGoesWithTheObjectAndHomeComesBack) {
  const std::string outer = std::getenv(kHome);
  std::string path;
  {
    const IsolatedHome inner;
    path = inner.path();
    EXPECT_EQ(std::getenv(kHome), path);
    EXPECT_TRUE(fs::is_directory(path + kConfiguration));
  }
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(std::getenv(kHome), outer);
}

// A death test runs in a fresh copy of the program, which ends with _Exit and so removes
// nothing: it must use the program's home and make no folder of its own. What the copy
// writes in its home therefore lands in this process's home.
TEST(IsolatedHomeTest, AChildCopyOfTheTestProgramUsesTheParentsHome) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const fs::path mark = fs::path(std::getenv(kHome)) / "written-by-the-child";
  EXPECT_EXIT(
      {
        std::ofstream(fs::path(std::getenv(kHome)) / mark.filename()) << "here";
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(fs::exists(mark));
  fs::remove(mark);
}

}  // namespace
}  // namespace platform::tests
