#include "platform/tests/isolated_home.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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

}  // namespace
}  // namespace platform::tests
