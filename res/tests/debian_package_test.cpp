// The Debian package that `cpack -G DEB` makes from the build: what it holds, the
// dependencies that dpkg-shlibdeps found for the programs' libraries, the hardening of
// its programs, and lintian's verdict where lintian is installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "res/tests/command.h"
#include "res/tests/files.h"
#include "testing/temporary_folder.h"

namespace loa::testing {
namespace {

namespace fs = std::filesystem;

class DebianPackageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new fs::path(MakeTemporaryFolder("loa-package"));
    ASSERT_FALSE(folder_->empty());
    if (!IsInstalled("dpkg-shlibdeps") || !IsInstalled("dpkg-deb")) return;
    const CommandResult pack =
        RunCommand(Quoted(LOA_CPACK_COMMAND) + " -G DEB --config " +
                   Quoted(LOA_BUILD_DIR "/CPackConfig.cmake") + " -B " + Quoted(folder_->string()));
    ASSERT_EQ(pack.status, 0) << pack.output;
    for (const auto& entry : fs::directory_iterator(*folder_)) {
      if (entry.path().extension() == ".deb") package_ = new fs::path(entry.path());
    }
    ASSERT_NE(package_, nullptr);
    const CommandResult unpack = RunCommand("dpkg-deb -x " + Quoted(package_->string()) + " " +
                                            Quoted((*folder_ / "contents").string()));
    ASSERT_EQ(unpack.status, 0) << unpack.output;
  }
  static void TearDownTestSuite() {
    fs::remove_all(*folder_);
    delete folder_;
    delete package_;
  }

  void SetUp() override {
    if (package_ == nullptr) GTEST_SKIP() << "dpkg-dev is missing, or cpack made no package";
  }

  static const fs::path& Package() { return *package_; }
  static fs::path Unpacked(const std::string& relative) { return *folder_ / "contents" / relative; }
  static std::string Field(const std::string& name) {
    return RunCommand("dpkg-deb -f " + Quoted(package_->string()) + " " + name).output;
  }

 private:
  static inline fs::path* folder_ = nullptr;
  static inline fs::path* package_ = nullptr;
};

TEST_F(DebianPackageTest, IsNamedForTheGameAndItsVersion) {
  EXPECT_EQ(Package().filename().string().rfind("lines-of-action_1.0.0-1_", 0), 0u) << Package();
  EXPECT_EQ(Field("Version"), "1.0.0-1\n");
  EXPECT_EQ(Field("Package"), "lines-of-action\n");
  EXPECT_EQ(Field("Section"), "games\n");
}

TEST_F(DebianPackageTest, DependsOnTheLibrariesThatTheProgramsLink) {
  const std::string depends = Field("Depends");
  for (const char* library : {"libc6", "libstdc++6", "libqt6core6", "libqt6widgets6"}) {
    EXPECT_NE(depends.find(library), std::string::npos) << library << " in " << depends;
  }
}

TEST_F(DebianPackageTest, HoldsTheInstallTreeUnderUsr) {
  const std::string contents = RunCommand("dpkg-deb -c " + Quoted(Package().string())).output;
  const std::string id = LOA_APP_ID;
  for (const std::string& file :
       {std::string("./usr/games/lines-of-action"), std::string("./usr/games/loa-cli"),
        "./usr/share/applications/" + id + ".desktop",
        "./usr/share/metainfo/" + std::string(LOA_COMPONENT_ID) + ".metainfo.xml",
        "./usr/share/mime/packages/" + id + ".xml",
        "./usr/share/icons/hicolor/scalable/apps/" + id + ".svg",
        "./usr/share/icons/hicolor/256x256/apps/" + id + ".png",
        std::string("./usr/share/man/man6/lines-of-action.6.gz"),
        std::string("./usr/share/man/man6/loa-cli.6.gz"),
        std::string("./usr/share/lines-of-action/puzzles.sgf"),
        std::string("./usr/share/doc/lines-of-action/copyright"),
        std::string("./usr/share/doc/lines-of-action/changelog.Debian.gz"),
        std::string("./usr/share/lintian/overrides/lines-of-action")}) {
    EXPECT_NE(contents.find(" " + file + "\n"), std::string::npos) << file;
  }
  // The programs of a game are in /usr/games alone.
  EXPECT_EQ(contents.find("./usr/bin/"), std::string::npos) << contents;
}

// The desktop starts the game by its path, as a PATH without /usr/games would not find it.
TEST_F(DebianPackageTest, TheDesktopEntryStartsTheGameInUsrGames) {
  const std::string entry =
      ReadFile(Unpacked("usr/share/applications/" + std::string(LOA_APP_ID) + ".desktop"));
  EXPECT_NE(entry.find("\nExec=/usr/games/lines-of-action %f\n"), std::string::npos) << entry;
  EXPECT_TRUE(fs::is_regular_file(Unpacked("usr/games/lines-of-action")));
}

// Each line of the description's long part fits a terminal of 80 columns, and there
// are several.
TEST_F(DebianPackageTest, TheDescriptionHasSeveralShortLines) {
  const std::string description = Field("Description");
  std::istringstream lines(description);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    EXPECT_LE(line.size(), 80u) << line;
  }
  EXPECT_GE(count, 6) << description;
}

// What dpkg-buildflags asks of Debian's packages, read from the programs themselves: a
// relocation table made read-only after binding every symbol at start, stack protectors
// and fortified calls in the C library; and stripped of their symbols, of any debug
// information and of the compiler's notes.
struct ProgramCheck {
  const char* name;
  const char* readelfOptions;
  const char* expected;  // in readelf's output; null where forbidden is given
  const char* forbidden;
};

class HardenedProgramTest : public DebianPackageTest,
                            public ::testing::WithParamInterface<ProgramCheck> {};

TEST_P(HardenedProgramTest, EachProgramPassesTheCheck) {
  if (!IsInstalled("readelf")) GTEST_SKIP() << "readelf is missing";
  for (const char* program : {"usr/games/lines-of-action", "usr/games/loa-cli"}) {
    const CommandResult read = RunCommand(std::string("readelf -W ") + GetParam().readelfOptions +
                                          " " + Quoted(Unpacked(program).string()));
    ASSERT_EQ(read.status, 0) << read.output;
    if (GetParam().expected != nullptr) {
      EXPECT_NE(read.output.find(GetParam().expected), std::string::npos) << program;
    }
    if (GetParam().forbidden != nullptr) {
      EXPECT_EQ(read.output.find(GetParam().forbidden), std::string::npos) << program;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Checks, HardenedProgramTest,
    ::testing::Values(ProgramCheck{"FullRelro", "--program-headers", "GNU_RELRO", nullptr},
                      ProgramCheck{"BindNow", "--dynamic", "BIND_NOW", nullptr},
                      ProgramCheck{"PositionIndependent", "--dynamic", "PIE", nullptr},
                      ProgramCheck{"StackProtector", "--dyn-syms", "__stack_chk_fail", nullptr},
                      ProgramCheck{"NoSymbolTable", "--sections", nullptr, ".symtab"},
                      ProgramCheck{"NoDebugInformation", "--sections", nullptr, ".debug_"},
                      ProgramCheck{"NoCompilerNotes", "--sections", nullptr, ".comment"}),
    [](const auto& info) { return std::string(info.param.name); });

// The fortified calls, where a program makes any that glibc can check: loa-cli prints.
TEST_F(DebianPackageTest, TheProgramsCallTheFortifiedCLibrary) {
  if (!IsInstalled("readelf")) GTEST_SKIP() << "readelf is missing";
  const CommandResult read =
      RunCommand("readelf -W --dyn-syms " + Quoted(Unpacked("usr/games/loa-cli").string()));
  EXPECT_NE(read.output.find("__printf_chk"), std::string::npos);
}

// Lintian, Debian's own check of packages, finds neither an error nor a warning (the
// package's overrides say why each tag they name does not apply).
TEST_F(DebianPackageTest, LintianFindsNoErrorOrWarning) {
  if (!IsInstalled("lintian")) GTEST_SKIP() << "lintian is missing";
  const CommandResult check =
      RunCommand("lintian --fail-on error,warning " + Quoted(Package().string()));
  EXPECT_EQ(check.status, 0) << check.output;
  for (const char* tag : {"E: ", "W: "}) {
    EXPECT_EQ(check.output.find(tag), std::string::npos) << check.output;
  }
}

}  // namespace
}  // namespace loa::testing
