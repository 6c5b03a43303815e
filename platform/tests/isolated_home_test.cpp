#include "platform/tests/isolated_home.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/file_dialog.h"
#include "platform/test_driver.h"

namespace platform::tests {
namespace {

namespace fs = std::filesystem;

std::string UsersHome() {
  const passwd* user = ::getpwuid(::getuid());
  return user != nullptr ? user->pw_dir : "";
}

// The real dialog keeps its history in Qt's own settings file when it closes.
TEST(IsolatedHomeTest, TheFileDialogsSettingsGoToTheTestsHomeAndNotTheUsers) {
  const char* home = std::getenv("HOME");
  const char* config = std::getenv("XDG_CONFIG_HOME");
  ASSERT_NE(home, nullptr);
  ASSERT_NE(config, nullptr);
  EXPECT_NE(fs::path(home), fs::path(UsersHome()));
  EXPECT_EQ(fs::path(config).parent_path(), fs::path(home));
  const fs::path settings = fs::path(config) / "QtProject.conf";
  fs::remove(settings);

  testing::ModalSeen seen;
  testing::AnswerNextModal(seen, false);
  AskUserInFileDialog(FileDialogRequest{});
  ASSERT_TRUE(seen.fileDialog);
  EXPECT_TRUE(fs::exists(settings));
}

TEST(IsolatedHomeTest, TheFolderGoesWithTheObjectAndHomeComesBack) {
  const std::string outer = std::getenv("HOME");
  std::string path;
  {
    const IsolatedHome inner;
    path = inner.path();
    EXPECT_EQ(std::getenv("HOME"), path);
    EXPECT_TRUE(fs::is_directory(path + "/.config"));
  }
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(std::getenv("HOME"), outer);
}

}  // namespace
}  // namespace platform::tests
