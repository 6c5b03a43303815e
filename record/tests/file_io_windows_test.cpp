// The Windows file primitives: whole files read and replaced through a temporary file,
// under names in any script.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "record/file_io.h"

namespace loa::file_io {
namespace {

namespace fs = std::filesystem;

// A folder of its own for every test, removed afterwards.
class FileIoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() / (std::string("loa-file-io-") + test->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The path in UTF-8, as the program passes it on.
  std::string PathOf(const std::u8string& name) const {
    const std::u8string path = (folder_ / fs::path(name)).u8string();
    return std::string(path.begin(), path.end());
  }

  std::vector<fs::path> Entries() const {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  static std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path folder_;
};

// Line ends stay as given: game files are written byte for byte, as on every system.
constexpr std::string_view kGame = "// Lines Of Action\n01100110\r\n// End";

TEST_F(FileIoTest, ReplacingWritesTheBytesOverAnOlderFileAndLeavesNothingElse) {
  std::ofstream(folder_ / "game.loa", std::ios::binary) << "the old game, longer than the new one";
  ASSERT_TRUE(ReplaceFile(PathOf(u8"game.loa"), kGame));
  EXPECT_EQ(Bytes(folder_ / "game.loa"), kGame);
  EXPECT_EQ(Entries(), std::vector<fs::path>{"game.loa"});
}

TEST_F(FileIoTest, NamesOutsideTheAnsiCodePageAreKept) {
  const std::u8string name = u8"partie \u00e9t\u00e9 \u0436 \u6e38\u620f.loa";
  ASSERT_TRUE(ReplaceFile(PathOf(name), kGame));
  EXPECT_EQ(Entries(), std::vector<fs::path>{fs::path(name)});
  const FileText read = ReadWholeFile(PathOf(name));
  EXPECT_EQ(read.status, ReadStatus::kRead);
  EXPECT_EQ(read.text, kGame);
}

TEST_F(FileIoTest, AMissingFileCannotBeOpened) {
  EXPECT_EQ(ReadWholeFile(PathOf(u8"none.loa")).status, ReadStatus::kCannotOpen);
}

struct FailureCase {
  const char* name;
  const char8_t* target;
  bool targetIsAFolder;
};

class FailedReplaceTest : public FileIoTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedReplaceTest, KeepsWhatWasThereAndLeavesNoTemporaryFile) {
  const FailureCase& failure = GetParam();
  if (failure.targetIsAFolder) {
    fs::create_directory(folder_ / fs::path(failure.target));
    std::ofstream(folder_ / fs::path(failure.target) / "inside", std::ios::binary) << "old";
  }
  const std::vector<fs::path> before = Entries();
  EXPECT_FALSE(ReplaceFile(PathOf(failure.target), kGame));
  EXPECT_EQ(Entries(), before);
  if (failure.targetIsAFolder) {
    EXPECT_EQ(Bytes(folder_ / fs::path(failure.target) / "inside"), "old");
  }
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedReplaceTest,
                         ::testing::Values(FailureCase{"NoFolder", u8"no folder/game.loa", false},
                                           FailureCase{"TargetIsAFolder", u8"game.loa", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace loa::file_io
