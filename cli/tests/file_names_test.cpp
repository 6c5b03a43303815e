// Game files named in any script, given to loa-cli on its command line: written, read
// and named in messages as they were given.
#include "testing/file_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/tests/command_fixture.h"

namespace loa::cli {
namespace {

using loa::testing::FileNameCase;
using loa::testing::kFileNames;

class FileNamesTest : public CommandTest {
 protected:
  // The file's path in the test's folder, in UTF-8 as the program holds it.
  std::string PathIn(std::u8string_view name, std::u8string_view extension) const {
    std::u8string file(name);
    file += extension;
    return loa::testing::Utf8((folder_ / fs::path(file)).u8string());
  }

  bool Exists(std::u8string_view name, std::u8string_view extension) const {
    std::u8string file(name);
    file += extension;
    return fs::is_regular_file(folder_ / fs::path(file));
  }
};

TEST_F(FileNamesTest, SelfplayWritesConvertReadsAndWritesAndShowReadsThem) {
  for (const FileNameCase& file : kFileNames) {
    const std::string loa = PathIn(file.name, u8".loa");
    const std::string sgf = PathIn(file.name, u8".sgf");
    const Outcome played = Run({"selfplay", "--moves", "2", "--out", loa});
    EXPECT_EQ(played.status, 0) << file.language << ": " << played.err;
    EXPECT_TRUE(Exists(file.name, u8".loa")) << file.language;
    const Outcome converted = Run({"convert", loa, sgf});
    EXPECT_EQ(converted.status, 0) << file.language << ": " << converted.err;
    EXPECT_TRUE(Exists(file.name, u8".sgf")) << file.language;
    const Outcome shownLoa = Run({"show", loa});
    const Outcome shownSgf = Run({"show", sgf});
    EXPECT_EQ(shownSgf.status, 0) << file.language << ": " << shownSgf.err;
    EXPECT_NE(shownSgf.out, "") << file.language;
    EXPECT_EQ(shownSgf.out, shownLoa.out) << file.language;
  }
}

// The name in the message is the one given, in UTF-8, whatever the console shows.
TEST_F(FileNamesTest, AFileThatIsNotThereIsNamedInTheMessage) {
  for (const FileNameCase& file : kFileNames) {
    const std::string path = PathIn(file.name, u8".loa");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"show", path},
          std::vector<std::string>{"convert", path, PathIn(file.name, u8".sgf")}}) {
      const Outcome outcome = Run(args);
      EXPECT_EQ(outcome.status, 1) << file.language << ' ' << args[0];
      EXPECT_NE(outcome.err.find("\"" + path + "\""), std::string::npos)
          << file.language << ' ' << args[0] << ": " << outcome.err;
    }
  }
}

}  // namespace
}  // namespace loa::cli
