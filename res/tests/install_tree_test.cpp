// What `cmake --install` puts into a prefix: the programs, the desktop entry, the MIME
// type of the game files, the metainfo, the icons, the manual pages, the puzzle
// collection and the copyright file with the licence, each checked where the desktop's
// own tools can check it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "res/tests/command.h"
#include "res/tests/files.h"
#include "testing/temporary_folder.h"

namespace loa::testing {
namespace {

namespace fs = std::filesystem;

const std::string kAppId = LOA_APP_ID;
const std::string kComponentId = LOA_COMPONENT_ID;
// SGF of Lines of Action, known by GM[9]; every other SGF file keeps the system's type.
const std::string kSgfType = "application/x-lines-of-action-sgf";
const std::string kOtherSgfType = "application/x-go-sgf";
const std::string kMimeType = "application/x-lines-of-action";
const std::string kMimeIcon = "application-x-lines-of-action";
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Width and height from a PNG file's header; 0, 0 when it is none.
std::pair<int, int> PngSize(const fs::path& path) {
  const std::string bytes = ReadFile(path);
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto number = [&](std::size_t at) {
    int value = 0;
    for (std::size_t i = at; i < at + 4; ++i)
      value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
  };
  return {number(16), number(20)};
}

// One install per test process, into a fresh prefix that goes when the process ends.
class InstallTreeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefix_ = new fs::path(MakeTemporaryFolder("loa-install"));
    ASSERT_FALSE(prefix_->empty());
    const CommandResult install =
        RunCommand(Quoted(LOA_CMAKE_COMMAND) + " --install " + Quoted(LOA_BUILD_DIR) +
                   " --prefix " + Quoted(prefix_->string()));
    ASSERT_EQ(install.status, 0) << install.output;
  }
  static void TearDownTestSuite() {
    fs::remove_all(*prefix_);
    delete prefix_;
  }

  static const fs::path& Prefix() { return *prefix_; }
  static fs::path Installed(const std::string& relative) { return *prefix_ / relative; }
  // The shell's environment for tools that read the desktop's data from the prefix.
  static std::string PrefixData() { return DesktopData({Prefix() / "share"}); }
  // The same for several data folders, the first one searched first; the user's own
  // folders and choices are an empty one of the prefix.
  static std::string DesktopData(const std::vector<fs::path>& folders) {
    std::string dirs;
    for (const fs::path& folder : folders) dirs += folder.string() + ":";
    const std::string home = Quoted((Prefix() / "no-home").string());
    return "XDG_DATA_DIRS=" + Quoted(dirs + "/usr/share") + " XDG_DATA_HOME=" + home +
           " XDG_CONFIG_HOME=" + home + " XDG_CONFIG_DIRS=" + home + " ";
  }
  static std::string DesktopEntry() {
    return ReadFile(Installed("share/applications/" + kAppId + ".desktop"));
  }
  // The type that the GNOME desktop's lookup, through the shared MIME database, gives
  // the file.
  static std::string FileType(const std::string& data, const fs::path& file) {
    const CommandResult query = RunCommand(data + "XDG_CURRENT_DESKTOP=GNOME xdg-mime query " +
                                           "filetype " + Quoted(file.string()));
    return query.status == 0 ? query.output : "failed: " + query.output;
  }

 private:
  static inline fs::path* prefix_ = nullptr;
};

class InstalledFileTest : public InstallTreeTest,
                          public ::testing::WithParamInterface<std::string> {};

TEST_P(InstalledFileTest, IsThereAndNotEmpty) {
  const fs::path path = Installed(GetParam());
  ASSERT_TRUE(fs::is_regular_file(path)) << path;
  EXPECT_GT(fs::file_size(path), 0u) << path;
}

std::vector<std::string> EveryInstalledFile() {
  std::vector<std::string> files = {
      "bin/lines-of-action",
      "bin/loa-cli",
      "share/applications/" + kAppId + ".desktop",
      "share/metainfo/" + kComponentId + ".metainfo.xml",
      "share/mime/packages/" + kAppId + ".xml",
      "share/icons/hicolor/scalable/apps/" + kAppId + ".svg",
      "share/icons/hicolor/scalable/mimetypes/" + kMimeIcon + ".svg",
      "share/man/man6/lines-of-action.6.gz",
      "share/man/man6/loa-cli.6.gz",
      "share/lines-of-action/puzzles.sgf",
      "share/doc/lines-of-action/copyright",
      "share/doc/lines-of-action/changelog.Debian.gz",
  };
  for (const int size : kIconSizes) {
    const std::string folder =
        "share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size);
    files.push_back(folder + "/apps/" + kAppId + ".png");
    files.push_back(folder + "/mimetypes/" + kMimeIcon + ".png");
  }
  return files;
}

INSTANTIATE_TEST_SUITE_P(Files, InstalledFileTest, ::testing::ValuesIn(EveryInstalledFile()),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

TEST_F(InstallTreeTest, BothProgramsAreExecutable) {
  for (const char* program : {"bin/lines-of-action", "bin/loa-cli"}) {
    EXPECT_EQ(access(Installed(program).c_str(), X_OK), 0) << program;
  }
  EXPECT_EQ(RunCommand(Quoted(Installed("bin/loa-cli").string()) + " --help").status, 0);
}

// --version opens no window, so it answers without any display.
TEST_F(InstallTreeTest, BothProgramsPrintTheirVersion) {
  for (const std::string program : {"lines-of-action", "loa-cli"}) {
    const CommandResult result =
        RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb " +
                   Quoted(Installed("bin/" + program).string()) + " --version");
    EXPECT_EQ(result.status, 0) << program;
    EXPECT_TRUE(result.output.starts_with(program + " ") &&
                std::isdigit(static_cast<unsigned char>(result.output[program.size() + 1])))
        << result.output;
    EXPECT_EQ(result.output.find('\n'), result.output.size() - 1) << result.output;
  }
}

TEST_F(InstallTreeTest, EachIconSizeHoldsPicturesOfThatSize) {
  for (const int size : kIconSizes) {
    const std::string folder =
        "share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size);
    for (const fs::path& icon : {Installed(folder + "/apps/" + kAppId + ".png"),
                                 Installed(folder + "/mimetypes/" + kMimeIcon + ".png")}) {
      EXPECT_EQ(PngSize(icon), std::make_pair(size, size)) << icon;
    }
  }
}

TEST_F(InstallTreeTest, TheDesktopEntryOpensGameFilesAndNamesItsIcon) {
  const std::string entry = DesktopEntry();
  EXPECT_NE(entry.find("\nMimeType=" + kMimeType + ";" + kSgfType + ";\n"), std::string::npos)
      << entry;
  EXPECT_NE(entry.find("\nIcon=" + kAppId + "\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nCategories=Game;BoardGame;\n"), std::string::npos) << entry;
}

// The desktop starts the program by its path, whether or not its PATH holds the folder.
TEST_F(InstallTreeTest, TheDesktopEntryStartsTheInstalledProgramByItsPath) {
  const std::string entry = DesktopEntry();
  const fs::path program = Installed("bin/lines-of-action");
  EXPECT_NE(entry.find("\nExec=" + program.string() + " %f\n"), std::string::npos) << entry;
  EXPECT_EQ(access(program.c_str(), X_OK), 0) << program;
}

// A prefix whose path the desktop must be given quoted: the desktop starts the program
// installed there, with the file to open. The program is one that records what it was
// given, put in place of the game.
TEST(InstalledDesktopEntryTest, StartsTheProgramOfAPrefixWithSpacesAndQuotes) {
  if (!IsInstalled("gio") || !IsInstalled("desktop-file-validate")) GTEST_SKIP() << "needs gio";
  const TemporaryFolder folder("loa-quoted-prefix");
  const fs::path prefix = folder.Path() / "My \"Games\" $HOME `x`";
  const CommandResult install =
      RunCommand(Quoted(LOA_CMAKE_COMMAND) + " --install " + Quoted(LOA_BUILD_DIR) + " --prefix " +
                 Quoted(prefix.string()));
  ASSERT_EQ(install.status, 0) << install.output;
  const fs::path entry = prefix / ("share/applications/" + kAppId + ".desktop");
  const CommandResult check = RunCommand("desktop-file-validate " + Quoted(entry.string()));
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_EQ(check.output, "");
  const fs::path given = folder.Path() / "given";
  std::ofstream(prefix / "bin/lines-of-action", std::ios::trunc)
      << "#!/bin/sh\nprintf '%s|%s' \"$0\" \"$1\" > " << Quoted(given.string()) << "\n";
  const fs::path game = folder.Path() / "a game.sgf";
  const CommandResult launch =
      RunCommand("gio launch " + Quoted(entry.string()) + " " + Quoted(game.string()));
  ASSERT_EQ(launch.status, 0) << launch.output;
  for (int tries = 0; tries < 50 && !fs::exists(given); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(ReadFile(given), (prefix / "bin/lines-of-action").string() + "|" + game.string());
}

TEST_F(InstallTreeTest, TheDesktopEntryPassesDesktopFileValidate) {
  if (!IsInstalled("desktop-file-validate")) GTEST_SKIP() << "desktop-file-validate is missing";
  const CommandResult check = RunCommand(
      "desktop-file-validate " + Quoted(Installed("share/applications/" + kAppId + ".desktop")));
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_EQ(check.output, "");
}

// The whole tree, so that the metainfo's launchable is checked against the desktop entry
// that is installed; pedantic, so that even the smallest remark fails.
TEST_F(InstallTreeTest, TheMetainfoPassesAppstreamcliValidateTreePedantic) {
  if (!IsInstalled("appstreamcli")) GTEST_SKIP() << "appstreamcli is missing";
  const CommandResult check =
      RunCommand("appstreamcli validate-tree --pedantic --no-net " + Quoted(Prefix().string()));
  EXPECT_EQ(check.status, 0) << check.output;
  for (const char* remark : {"E: ", "W: ", "I: ", "P: "}) {
    EXPECT_EQ(check.output.find(remark), std::string::npos) << check.output;
  }
}

TEST_F(InstallTreeTest, TheMetainfoProvidesBothGameFileTypes) {
  const std::string metainfo =
      ReadFile(Installed("share/metainfo/" + kComponentId + ".metainfo.xml"));
  EXPECT_NE(metainfo.find("<id>" + kComponentId + "</id>"), std::string::npos);
  for (const std::string& type : {kMimeType, kSgfType}) {
    EXPECT_NE(metainfo.find("<mediatype>" + type + "</mediatype>"), std::string::npos) << type;
  }
}

// "Open with" on the desktop offers the game for its own files and for its SGF files, from
// the cache that update-desktop-database builds of the desktop entries' MIME types.
TEST_F(InstallTreeTest, TheDesktopRecommendsTheGameForBothGameFileTypes) {
  for (const char* tool : {"update-desktop-database", "update-mime-database", "gio"}) {
    if (!IsInstalled(tool)) GTEST_SKIP() << tool << " is missing";
  }
  ASSERT_EQ(RunCommand("update-mime-database " + Quoted(Installed("share/mime").string())).status,
            0);
  const CommandResult update =
      RunCommand("update-desktop-database " + Quoted(Installed("share/applications").string()));
  ASSERT_EQ(update.status, 0) << update.output;
  // The desktop offers only programs that its PATH finds.
  const std::string path = "PATH=" + Quoted(Installed("bin").string()) + ":\"$PATH\" ";
  for (const std::string& type : {kMimeType, kSgfType}) {
    const CommandResult query = RunCommand(PrefixData() + path + "gio mime " + Quoted(type));
    EXPECT_EQ(query.status, 0) << query.output;
    const std::size_t recommended = query.output.find("Recommended applications:");
    ASSERT_NE(recommended, std::string::npos) << type << "\n" << query.output;
    EXPECT_NE(query.output.find(kAppId + ".desktop", recommended), std::string::npos)
        << type << "\n"
        << query.output;
  }
}

// SGF files of other games, Go's above all, keep their type and their program: with a Go
// program installed after the game, each Go record still opens with it, and the game is
// not even offered for them; an SGF file of Lines of Action, as the game and others
// write it, is of the game's own type and opens with the game.
TEST_F(InstallTreeTest, OnlySgfFilesOfLinesOfActionOpenWithTheGame) {
  for (const char* tool : {"update-desktop-database", "update-mime-database", "xdg-mime", "gio"}) {
    if (!IsInstalled(tool)) GTEST_SKIP() << tool << " is missing";
  }
  ASSERT_EQ(RunCommand("update-mime-database " + Quoted(Installed("share/mime").string())).status,
            0);
  ASSERT_EQ(
      RunCommand("update-desktop-database " + Quoted(Installed("share/applications").string()))
          .status,
      0);
  const fs::path goData = Prefix() / "go-program";
  fs::create_directories(goData / "applications");
  std::ofstream(goData / "applications/org.example.Go.desktop")
      << "[Desktop Entry]\nType=Application\nName=Go\nExec=/bin/true %f\n"
         "MimeType=application/x-go-sgf;\n";
  ASSERT_EQ(
      RunCommand("update-desktop-database " + Quoted((goData / "applications").string())).status,
      0);
  const std::string data = DesktopData({Prefix() / "share", goData});

  const std::vector<std::pair<const char*, const char*>> files = {
      {"go.sgf", "(;FF[4]GM[1]SZ[19];B[pd])"},
      {"go-gm-first.sgf", "(;GM[1]FF[4]CA[UTF-8]SZ[19]KM[6.5];B[pd];W[dp])"},
      {"go-no-gm.sgf", "(;SZ[19];B[pd])"},
      {"othello.sgf", "(;FF[4]GM[2]SZ[8];B[f5])"},
      {"loa.sgf", "(;FF[4]GM[9]SZ[8]AP[Lines Of Action:1.0]SU[Standard];B[c8-c6])"},
      {"loa-gm-first.sgf", "(;GM[9]FF[4]SU[Standard]\n;B[c8-c6])"},
      {"loa-lines.sgf", "\xEF\xBB\xBF(;FF[4]\r\nGM[9]\r\nSU[Standard]\r\n;B[c8-c6])\r\n"},
  };
  const fs::path folder = Prefix() / "records";
  fs::create_directories(folder);
  for (const auto& [name, text] : files) {
    std::ofstream(folder / name, std::ios::binary) << text;
    const bool ours = std::string_view(name).starts_with("loa");
    EXPECT_EQ(FileType(data, folder / name), (ours ? kSgfType : kOtherSgfType) + "\n") << name;
  }
  for (const auto& [type, program] :
       {std::pair{kOtherSgfType, std::string("org.example.Go")}, std::pair{kSgfType, kAppId}}) {
    const CommandResult query = RunCommand(data + "xdg-mime query default " + Quoted(type));
    EXPECT_EQ(query.output, program + ".desktop\n") << type;
  }
  const CommandResult offered = RunCommand(data + "gio mime " + Quoted(kOtherSgfType));
  EXPECT_NE(offered.output.find("Default application for “" + kOtherSgfType +
                                "”: org.example.Go.desktop\n"),
            std::string::npos)
      << offered.output;
  EXPECT_EQ(offered.output.find(kAppId), std::string::npos) << offered.output;
}

// The licence that the metainfo names is the one installed, and its screenshot is the
// committed one.
TEST_F(InstallTreeTest, TheMetainfoNamesTheLicenceAndTheCommittedScreenshot) {
  const std::string metainfo =
      ReadFile(Installed("share/metainfo/" + kComponentId + ".metainfo.xml"));
  EXPECT_NE(metainfo.find("<project_license>MIT</project_license>"), std::string::npos);
  const std::string copyright = ReadFile(Installed("share/doc/lines-of-action/copyright"));
  EXPECT_EQ(copyright.rfind(
                "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0),
            0u);
  EXPECT_NE(copyright.find("\nCopyright: 2026 The Lines Of Action developers\n"),
            std::string::npos);
  // Every line of the licence's text, indented, an empty one written as " .".
  const std::string licence = ReadFile(fs::path(LOA_SOURCE_DIR) / "LICENSE");
  const std::size_t text = licence.find("\nPermission");
  ASSERT_NE(text, std::string::npos);
  std::string expected = "\nLicense: Expat\n";
  std::istringstream lines(licence.substr(text + 1));
  for (std::string line; std::getline(lines, line);)
    expected += line.empty() ? " .\n" : " " + line + "\n";
  EXPECT_NE(copyright.find(expected), std::string::npos) << copyright;
  EXPECT_NE(metainfo.find("/res/screenshot.png</image>"), std::string::npos);
  EXPECT_EQ(PngSize(fs::path(LOA_SOURCE_DIR) / "res/screenshot.png"), std::make_pair(400, 439));
}

// A game file is known by its extension, and without one by its first line, not taken
// for C source because that line begins with "//".
TEST_F(InstallTreeTest, XdgMimeNamesTheGameFileTypeAfterUpdateMimeDatabase) {
  for (const char* tool : {"update-mime-database", "xdg-mime", "gio"}) {
    if (!IsInstalled(tool)) GTEST_SKIP() << tool << " is missing";
  }
  const CommandResult update =
      RunCommand("update-mime-database " + Quoted(Installed("share/mime").string()));
  ASSERT_EQ(update.status, 0) << update.output;
  const fs::path folder = Prefix() / "games";
  fs::create_directories(folder);
  std::ofstream(folder / "game.loa") << "// LOA by Quillmore// Move = 1 \n";
  std::ofstream(folder / "game") << "// LOA by Quillmore// Move = 1 \n";
  std::ofstream(folder / "named.loa") << "by its name alone\n";
  for (const char* name : {"game.loa", "game", "named.loa"}) {
    // The GNOME desktop's lookup goes through the shared MIME database.
    const CommandResult query =
        RunCommand(PrefixData() + "XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype " +
                   Quoted((folder / name).string()));
    EXPECT_EQ(query.status, 0) << query.output;
    EXPECT_EQ(query.output, kMimeType + "\n") << name;
  }
}

// Compressed as Debian asks (gzip -9n): at the highest level, with neither the file's
// name nor its time in the header, so that a rebuild gives the same bytes.
TEST_F(InstallTreeTest, ManualPagesAndChangelogAreCompressedWithoutNameOrTime) {
  for (const char* file : {"share/man/man6/lines-of-action.6.gz", "share/man/man6/loa-cli.6.gz",
                           "share/doc/lines-of-action/changelog.Debian.gz"}) {
    const std::string bytes = ReadFile(Installed(file));
    ASSERT_GE(bytes.size(), 10u) << file;
    EXPECT_EQ(bytes.substr(0, 3), std::string("\x1f\x8b\x08")) << file;
    constexpr char kNameFlag = 0x08;
    EXPECT_EQ(bytes[3] & kNameFlag, 0) << file;
    EXPECT_EQ(bytes.substr(4, 4), std::string(4, '\0')) << file;  // the time
    EXPECT_EQ(bytes[8], '\x02') << file;                          // the highest level
  }
}

TEST_F(InstallTreeTest, TheManualPagesFormatWithoutWarnings) {
  if (!IsInstalled("man")) GTEST_SKIP() << "man is missing";
  for (const char* page : {"lines-of-action.6.gz", "loa-cli.6.gz"}) {
    const CommandResult format = RunCommand(
        "LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l " +
        Quoted(Installed(std::string("share/man/man6/") + page).string()) + " >/dev/null");
    EXPECT_EQ(format.status, 0) << page << format.output;
    EXPECT_EQ(format.output, "") << page;
  }
}

}  // namespace
}  // namespace loa::testing
