// File names and arguments as the system gives them: every name kept as it was, on
// Windows through UTF-16, elsewhere as bytes.
#include "record/system_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testing/file_names.h"

namespace loa::system_names {
namespace {

namespace fs = std::filesystem;
using loa::testing::kFileNames;
using loa::testing::Utf8;

TEST(SystemNamesTest, APathAndItsFileNameComeBackAsTheyWere) {
  for (const loa::testing::FileNameCase& file : kFileNames) {
    const std::string name = Utf8(file.name) + ".loa";
    const fs::path path = PathOf("games/" + name);
    EXPECT_EQ(TextOf(path), "games/" + name) << file.language;
    EXPECT_EQ(TextOf(path.filename()), name) << file.language;
    // What the system is given: UTF-16 on Windows, the bytes elsewhere.
    std::u8string expected(file.name);
    expected += u8".loa";
    EXPECT_EQ(path.filename(), fs::path(expected)) << file.language;
  }
}

#ifdef _WIN32
TEST(SystemNamesTest, ArgumentsAreReadFromTheWideCommandLineAsWindowsProgramsReadThem) {
  for (const loa::testing::FileNameCase& file : kFileNames) {
    const std::wstring name = Utf16Of(Utf8(file.name));
    const std::wstring line =
        L"C:\\loa\\loa-cli.exe show \"C:\\games\\" + name + L".sgf\" \"" + name + L"\"";
    const std::vector<std::string> expected = {"show", "C:\\games\\" + Utf8(file.name) + ".sgf",
                                               Utf8(file.name)};
    EXPECT_EQ(ArgumentsOf(line.c_str()), expected) << file.language;
  }
  EXPECT_EQ(ArgumentsOf(L"loa-cli.exe"), std::vector<std::string>{});
}

// Windows allows a name with half of a surrogate pair; UTF-8 cannot hold it.
TEST(SystemNamesTest, ANameThatUtf8CannotHoldIsNoArgument) {
  const wchar_t line[] = {'p', ' ', 'a', 0xD83C, '.', 'l', 'o', 'a', 0};
  EXPECT_EQ(ArgumentsOf(line), std::nullopt);
}

// Text of the program's own is UTF-8; anything else never ends the program.
TEST(SystemNamesTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
  EXPECT_EQ(PathOf("Gro\xdf.loa").wstring(), L"Gro\xfffd.loa");
}
#else
// A name on a POSIX system is any string of bytes, UTF-8 or not.
TEST(SystemNamesTest, NamesAreTheSystemsBytes) {
  const std::string name = "Gro\xdf \xff.loa";
  EXPECT_EQ(PathOf(name).native(), name);
  EXPECT_EQ(TextOf(PathOf(name)), name);
  char program[] = "loa-cli";
  char argument[] = "Gro\xdf.loa";
  char* argv[] = {program, argument, nullptr};
  EXPECT_EQ(ProgramArguments(2, argv), std::vector<std::string>{argument});
}
#endif

}  // namespace
}  // namespace loa::system_names
