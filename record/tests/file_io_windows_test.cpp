// The Windows file primitives: whole files read and replaced through a temporary file,
// under names in any script; what is not a file on a disk, or is too large, is refused.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The header's ReplaceFile is this program's, not the macro of the Windows headers.
#undef ReplaceFile

#include "record/file_io.h"
#include "record/game_file.h"
#include "record/history.h"
#include "record/text_file.h"
#include "testing/positions.h"
#include "testing/temporary_folder.h"

namespace loa::file_io {
namespace {

namespace fs = std::filesystem;

// A folder of its own for every test, removed afterwards.
class FileIoTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = loa::testing::MakeTemporaryFolder("loa-file-io-"); }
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

// ReplaceFile writes the bytes as given, line ends included; the text files of the
// program take the system's line ends through ReplaceTextFile.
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
  EXPECT_EQ(read.status, ReadStatus::Read);
  EXPECT_EQ(read.text, kGame);
}

TEST_F(FileIoTest, AMissingFileCannotBeOpened) {
  EXPECT_EQ(ReadWholeFile(PathOf(u8"none.loa")).status, ReadStatus::CannotOpen);
}

// As for a save, the message of a read quotes Windows' words in a sentence of its own.
TEST_F(FileIoTest, AFileThatCannotBeOpenedKeepsTheSystemsWordsForTheCause) {
  for (const char8_t* name : {u8"none.loa", u8"no folder/game.loa"}) {
    const FileText read = ReadWholeFile(PathOf(name));
    EXPECT_EQ(read.status, ReadStatus::CannotOpen);
    ASSERT_FALSE(read.cause.empty());
    EXPECT_EQ(read.cause.find_first_of("\r\n"), std::string::npos) << read.cause;
    EXPECT_NE(read.cause.back(), '.') << read.cause;
  }
}

struct RefusalCase {
  const char* name;
  const char8_t* path;  // below the test's folder, or a device's name
  ReadStatus status;
};

class RefusedReadTest : public FileIoTest, public ::testing::WithParamInterface<RefusalCase> {};

// A file one byte above the limit is made sparse, in no time.
TEST_P(RefusedReadTest, RefusesWhatIsNotAFileOfAllowedSize) {
  fs::create_directory(folder_ / "folder");
  std::ofstream(folder_ / "large.loa", std::ios::binary) << kGame;
  fs::resize_file(folder_ / "large.loa", kMaxFileBytes + 1);
  const std::u8string path = GetParam().path;
  const std::string full = path == u8"NUL" ? std::string("NUL") : PathOf(path);
  const FileText read = ReadWholeFile(full);
  EXPECT_EQ(read.status, GetParam().status);
  EXPECT_EQ(read.text, "");
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedReadTest,
    ::testing::Values(RefusalCase{"Folder", u8"folder", ReadStatus::NotRegular},
                      RefusalCase{"Device", u8"NUL", ReadStatus::NotRegular},
                      RefusalCase{"AboveTheLimit", u8"large.loa", ReadStatus::TooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileIoTest, AFileAtTheLimitIsReadWhole) {
  std::ofstream(folder_ / "limit.loa", std::ios::binary) << kGame;
  fs::resize_file(folder_ / "limit.loa", kMaxFileBytes);
  const FileText read = ReadWholeFile(PathOf(u8"limit.loa"));
  EXPECT_EQ(read.status, ReadStatus::Read);
  EXPECT_EQ(read.text.size(), kMaxFileBytes);
  EXPECT_EQ(read.text.substr(0, kGame.size()), kGame);
}

// Replacing gives the new file the name and what the user set on the old one.
TEST_F(FileIoTest, AReplacedHiddenFileStaysHidden) {
  std::ofstream(folder_ / "game.loa", std::ios::binary) << "old";
  const std::wstring name = (folder_ / "game.loa").wstring();
  ASSERT_TRUE(SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_HIDDEN));
  ASSERT_TRUE(ReplaceFile(PathOf(u8"game.loa"), kGame));
  EXPECT_EQ(Bytes(folder_ / "game.loa"), kGame);
  EXPECT_NE(GetFileAttributesW(name.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
  EXPECT_EQ(Entries(), std::vector<fs::path>{"game.loa"});
}

enum class Target { None, Folder, ReadOnlyFile };

struct FailureCase {
  const char* name;
  const char8_t* target;
  Target existing;
};

class FailedReplaceTest : public FileIoTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedReplaceTest, KeepsWhatWasThereAndLeavesNoTemporaryFile) {
  const FailureCase& failure = GetParam();
  const fs::path target = folder_ / fs::path(failure.target);
  const fs::path old = failure.existing == Target::Folder ? target / "inside" : target;
  if (failure.existing == Target::Folder) fs::create_directory(target);
  if (failure.existing != Target::None) std::ofstream(old, std::ios::binary) << "old";
  if (failure.existing == Target::ReadOnlyFile) {
    SetFileAttributesW(target.wstring().c_str(), FILE_ATTRIBUTE_READONLY);
  }
  const std::vector<fs::path> before = Entries();
  EXPECT_FALSE(ReplaceFile(PathOf(failure.target), kGame));
  EXPECT_EQ(Entries(), before);
  if (failure.existing != Target::None) {
    EXPECT_EQ(Bytes(old), "old");
  }
  // A read-only file would keep the test's folder from being removed.
  SetFileAttributesW(target.wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedReplaceTest,
    ::testing::Values(FailureCase{"NoFolder", u8"no folder/game.loa", Target::None},
                      FailureCase{"TargetIsAFolder", u8"game.loa", Target::Folder},
                      FailureCase{"ReadOnlyTarget", u8"game.loa", Target::ReadOnlyFile}),
    [](const auto& info) { return std::string(info.param.name); });

// Windows words the error; the message of the save quotes its words in a sentence of its
// own, so they come without the line break and full stop that end Windows' text.
TEST_F(FileIoTest, AFailedSaveKeepsTheSystemsWordsForTheCause) {
  const SaveResult saved = ReplaceFile(PathOf(u8"no folder/game.loa"), kGame);
  EXPECT_EQ(saved.status, SaveStatus::Failed);
  ASSERT_FALSE(saved.cause.empty());
  EXPECT_EQ(saved.cause.find_first_of("\r\n"), std::string::npos) << saved.cause;
  EXPECT_NE(saved.cause.back(), '.') << saved.cause;
}

struct SaveRefusalCase {
  const char* name;
  Target existing;
  SaveStatus status;
};

class RefusedSaveTest : public FileIoTest, public ::testing::WithParamInterface<SaveRefusalCase> {};

TEST_P(RefusedSaveTest, SaysWhyAndKeepsWhatWasThere) {
  const fs::path target = folder_ / "game.loa";
  if (GetParam().existing == Target::Folder) fs::create_directory(target);
  if (GetParam().existing == Target::ReadOnlyFile) {
    std::ofstream(target, std::ios::binary) << "old";
    SetFileAttributesW(target.wstring().c_str(), FILE_ATTRIBUTE_READONLY);
  }
  EXPECT_EQ(ReplaceFile(PathOf(u8"game.loa"), kGame).status, GetParam().status);
  EXPECT_EQ(Entries(), std::vector<fs::path>{"game.loa"});
  SetFileAttributesW(target.wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedSaveTest,
    ::testing::Values(SaveRefusalCase{"Folder", Target::Folder, SaveStatus::NotRegular},
                      SaveRefusalCase{"ReadOnly", Target::ReadOnlyFile, SaveStatus::ReadOnly}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileIoTest, ADeviceIsNeverSavedTo) {
  EXPECT_EQ(ReplaceFile("NUL", kGame).status, SaveStatus::NotRegular);
  EXPECT_EQ(ReplaceFile(PathOf(u8"NUL"), kGame).status, SaveStatus::NotRegular);
  EXPECT_EQ(Entries(), std::vector<fs::path>{});
}

TEST_F(FileIoTest, ANameOfTheLongestLengthIsSaved) {
  const std::u8string name = std::u8string(251, u8'g') + u8".loa";
  ASSERT_TRUE(ReplaceFile(PathOf(name), kGame));
  EXPECT_EQ(Entries(), std::vector<fs::path>{fs::path(name)});
}

TEST_F(FileIoTest, ASaveRemovesWhatKilledSavesLeftBehind) {
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(2);
  for (const char* name : {".loa-save-Ab3dE9", ".game.loa.tmp-x1Y2z3", "mine.loa"}) {
    std::ofstream(folder_ / name) << "half a game";
    fs::last_write_time(folder_ / name, old);
  }
  std::ofstream(folder_ / ".loa-save-fresh1") << "being written";
  ASSERT_TRUE(ReplaceFile(PathOf(u8"new.loa"), kGame));
  EXPECT_EQ(Entries(), (std::vector<fs::path>{".loa-save-fresh1", "mine.loa", "new.loa"}));
}

// Game files are text files of the system, their lines ended in CR LF, in every format.
TEST_F(FileIoTest, ASavedGameEndsItsLinesAsWindowsTextFilesDo) {
  const History history(loa::testing::StartPosition(), "Normal");
  for (const char8_t* name : {u8"game.loa", u8"game.sgf", u8"game.txt"}) {
    ASSERT_TRUE(SaveGameToFile(PathOf(name), history)) << Bytes(folder_ / name);
    const std::string text = Bytes(folder_ / name);
    EXPECT_NE(text.find("\r\n"), std::string::npos) << text;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
      EXPECT_EQ(text[at - 1], '\r') << text;
    EXPECT_TRUE(ReadGameFile(PathOf(name)).ok()) << text;
  }
  ASSERT_TRUE(ReplaceTextFile(PathOf(u8"lines.txt"), "one\ntwo\n"));
  EXPECT_EQ(Bytes(folder_ / "lines.txt"), "one\r\ntwo\r\n");
}

}  // namespace
}  // namespace loa::file_io
