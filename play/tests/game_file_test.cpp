#include "record/game_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/start_layouts.h"
#include "messages/file_messages.h"
#include "play/tests/game_fixture.h"
#include "record/file_io.h"
#include "record/game_file_format.h"
#include "testing/temporary_folder.h"

namespace loa::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh game and an empty folder of its own for the files.
class GameFileTest : public FreshGame {
 protected:
  void SetUp() override { folder_ = MakeTemporaryFolder("loa-record-"); }
  void TearDown() override { fs::remove_all(folder_); }

  std::string PathOf(std::string_view name) const { return (folder_ / name).string(); }

  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // A history of four positions with the cursor on the second: three moves, two take backs.
  void MakeFourPositionsCursorOnSecond() {
    PlayThreeMoves();
    game->TakeBack();
    game->TakeBack();
  }

  // Loads the file; the sentence the user would read when it fails, else empty.
  std::string Load(const std::string& path) {
    const LoadResult result = game->Load(path);
    if (!result.contents.ok()) return messages::ReadProblem(path, result.contents);
    if (result.outOfMemory) return messages::OutOfMemoryWhileLoading(path);
    return {};
  }

  fs::path folder_;
};

std::string StartUpFile() {
  return "// LOA by Quillmore// Move = 1 \n"
         "02222220\n"
         "10000001\n10000001\n10000001\n10000001\n10000001\n10000001\n"
         "02222220\n"
         "\n"
         "// End";
}

TEST_F(GameFileTest, SavedRightAfterStartUpIsExactlyElevenLines) {
  const std::string path = PathOf("start.loa");
  ASSERT_TRUE(game->Save(path));
  EXPECT_EQ(ReadBytes(path), StartUpFile());
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"start.loa"});
}

TEST_F(GameFileTest, SavedFileHasTheUsualPermissions) {
  const mode_t mask = ::umask(022);
  const std::string path = PathOf("start.loa");
  ASSERT_TRUE(game->Save(path));
  ::umask(mask);
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0644));
}

TEST_F(GameFileTest, SaveWritesEveryNodeWhereverTheCursorIs) {
  MakeFourPositionsCursorOnSecond();
  const std::string path = PathOf("game.loa");
  ASSERT_TRUE(game->Save(path));
  const std::string text = ReadBytes(path);
  std::size_t at = 0;
  for (int k = 1; k <= 4; ++k) {
    at = text.find("// Move = " + std::to_string(k) + " \n", at);
    EXPECT_NE(at, std::string::npos) << "move line " << k;
  }
  EXPECT_EQ(text.find("// Move = 5 "), std::string::npos);
  EXPECT_EQ(game_file_format::ParseGame(text).layouts, ListLayouts());
}

// The notes of a game file, in order, without the empty ones.
std::vector<PositionNote> NotesSaid(const std::string& path) {
  std::vector<PositionNote> said;
  for (const PositionNote& note : ReadGameFile(path).game.notes) {
    if (note != PositionNote{}) said.push_back(note);
  }
  return said;
}

// What a file noted of its positions (an analysis, a reader's comments) is saved again
// with the game; a note given for a step, a fresh analysis's, takes the place of the old.
TEST_F(GameFileTest, NotesReadFromAFileAreSavedAgainUnlessReplaced) {
  PlayThreeMoves();
  std::vector<PositionNote> notes(4);
  notes[1] = PositionNote{35, "best: c1-c3"};
  notes[3] = PositionNote{std::nullopt, "a quiet move"};
  ASSERT_TRUE(game->Save(PathOf("noted.sgf"), notes));

  Restart();
  ASSERT_EQ(Load(PathOf("noted.sgf")), "");
  ASSERT_TRUE(game->Save(PathOf("again.sgf")));
  EXPECT_EQ(NotesSaid(PathOf("again.sgf")), (std::vector<PositionNote>{notes[1], notes[3]}));

  // The start, then the file's four positions.
  std::vector<PositionNote> fresh(5);
  fresh[2] = PositionNote{-20, "best: b1-b3"};
  ASSERT_TRUE(game->Save(PathOf("fresh.sgf"), fresh));
  EXPECT_EQ(NotesSaid(PathOf("fresh.sgf")), (std::vector<PositionNote>{fresh[2], notes[3]}));
}

TEST_F(GameFileTest, SaveChangesNothingInTheGame) {
  MakeFourPositionsCursorOnSecond();
  const int cursor = Cursor();
  const Layout shown = ShownLayout();
  ASSERT_TRUE(game->Save(PathOf("game.loa")));
  EXPECT_EQ(Cursor(), cursor);
  EXPECT_EQ(ShownLayout(), shown);
  EXPECT_EQ(Side(), 1);
}

TEST_F(GameFileTest, LoadingASavedGameAfterStartUpReplaysItFromTheFirstNode) {
  MakeFourPositionsCursorOnSecond();
  const std::vector<Layout> saved = ListLayouts();
  const std::string path = PathOf("game.loa");
  ASSERT_TRUE(game->Save(path));
  Restart();

  ASSERT_EQ(Load(path), "");
  std::vector<Layout> expected{NormalLayout};
  expected.insert(expected.end(), saved.begin(), saved.end());
  EXPECT_EQ(ListLayouts(), expected);
  EXPECT_EQ(Cursor(), First());
  EXPECT_EQ(ShownLayout(), NormalLayout);
  EXPECT_EQ(Side(), 0);
  for (int step = 1; step <= 4; ++step) {
    ASSERT_TRUE(game->Replay());
    EXPECT_EQ(Side(), step % 2);
  }
  EXPECT_EQ(ShownLayout(), saved.back());
}

TEST_F(GameFileTest, LoadingAppendsBehindTheCursorAndCutsWhatLayAhead) {
  const Layout& corner = LayoutNamed("Corner").layout;
  std::string rows;
  for (int line = 0; line < 8; ++line) rows += std::string(corner.data() + line * 8, 8) + "\n";
  const std::string path = PathOf("corner.loa");
  WriteBytes(path, rows);
  MakeFourPositionsCursorOnSecond();
  const Layout underCursor = ShownLayout();
  ASSERT_EQ(Load(path), "");
  EXPECT_EQ(ListLayouts(), (std::vector<Layout>{NormalLayout, underCursor, corner}));
}

TEST_F(GameFileTest, LoadingResetsTheTurnAndKeepsTheSettings) {
  const std::string path = PathOf("start.loa");
  WriteBytes(path, StartUpFile());
  PlayMove(0, kDown);
  game->SetLevel(6);
  game->SetHuman(Colour::Black, true);
  game->SetShowTargets(false);
  ASSERT_EQ(Load(path), "");
  EXPECT_EQ(Side(), 0);
  EXPECT_EQ(game->SearchDepth(), 2);
  EXPECT_EQ(game->Settings().level, 6);
  EXPECT_TRUE(game->IsHuman(Colour::Black));
  EXPECT_FALSE(game->Settings().showTargets);
}

TEST_F(GameFileTest, FileWithoutACompletePositionOnlyRewinds) {
  const std::string path = PathOf("short.loa");
  WriteBytes(path, "// LOA by Quillmore// Move = 1 \n02222220\n10000001\n\n// End");
  MakeFourPositionsCursorOnSecond();
  const std::vector<Layout> before = ListLayouts();
  ASSERT_EQ(Load(path), "");
  EXPECT_EQ(ListLayouts(), before);
  EXPECT_EQ(Cursor(), First());
  EXPECT_EQ(ShownLayout(), NormalLayout);
  EXPECT_EQ(Side(), 0);
}

TEST_F(GameFileTest, ReadingGivesThePositionsWithoutTouchingTheGame) {
  const std::string path = PathOf("start.loa");
  WriteBytes(path, StartUpFile());
  const int cursor = Cursor();
  const GameFileContents contents = ReadGameFile(path);
  ASSERT_TRUE(contents.ok());
  EXPECT_EQ(contents.game.positions, std::vector<Layout>{NormalLayout});
  EXPECT_EQ(Cursor(), cursor);
  EXPECT_EQ(ListLength(), 1);
}

enum class Found { Nothing, Folder, File, Fifo, LinkToDevice, HugeFile };

struct UnreadableCase {
  const char* name;
  Found found;
  const char* content;
  const char* messageStart;
  const char* reason;  // what the message says about the file, after its name
};

// Makes what the case finds at the path. A FIFO has no writer, so a reader that waits
// for one never comes back; the huge file is sparse, so it costs no disk.
void MakeFound(const UnreadableCase& c, const std::string& path) {
  switch (c.found) {
    case Found::Nothing:
      break;
    case Found::Folder:
      fs::create_directory(path);
      break;
    case Found::File:
      WriteBytes(path, c.content);
      break;
    case Found::Fifo:
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
      break;
    case Found::LinkToDevice:
      fs::create_symlink("/dev/zero", path);
      break;
    case Found::HugeFile:
      WriteBytes(path, StartUpFile());
      fs::resize_file(path, file_io::kMaxFileBytes + 1);
      break;
  }
}

class UnreadableFileTest : public GameFileTest,
                           public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableFileTest, LoadingRefusesWithAMessageAndChangesNothing) {
  const UnreadableCase& c = GetParam();
  const std::string path = PathOf("game.loa");
  MakeFound(c, path);
  MakeFourPositionsCursorOnSecond();
  const std::vector<Layout> layouts = ListLayouts();
  const int cursor = Cursor();
  const Layout shown = ShownLayout();

  const std::string message = Load(path);
  EXPECT_EQ(message.rfind(c.messageStart, 0), 0u) << message;
  EXPECT_NE(message.find("\"" + path + "\"" + c.reason), std::string::npos) << message;
  EXPECT_EQ(ListLayouts(), layouts);
  EXPECT_EQ(Cursor(), cursor);
  EXPECT_EQ(ShownLayout(), shown);
  EXPECT_EQ(Side(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, UnreadableFileTest,
    ::testing::Values(UnreadableCase{"Missing", Found::Nothing, "", "Cannot open the file",
                                     " for reading: No such file or directory."},
                      UnreadableCase{"Folder", Found::Folder, "", "Cannot read the file",
                                     ": it is not a regular file."},
                      UnreadableCase{"FifoWithoutWriter", Found::Fifo, "", "Cannot read the file",
                                     ": it is not a regular file."},
                      UnreadableCase{"EndlessDevice", Found::LinkToDevice, "",
                                     "Cannot read the file", ": it is not a regular file."},
                      UnreadableCase{"LargerThanAnyGame", Found::HugeFile, "",
                                     "Cannot read the file", ": it is larger than 64 MB"},
                      UnreadableCase{"BadCharacter", Found::File, "00000000 0000000x", "The file",
                                     " is not a game file: board row 2"},
                      UnreadableCase{
                          "TooManyPieces", Found::File,
                          "11111111 11111111 11111111 00000000 00000000 00000000 00000000 00000000",
                          "The file", " is not a game file: position 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFileTest, LoadingStopsAtTheFirstPositionWithoutMemory) {
  MakeFourPositionsCursorOnSecond();
  const std::string path = PathOf("game.loa");
  ASSERT_TRUE(game->Save(path));
  static int allocationsLeft;
  allocationsLeft = 2;
  Restart([] { return allocationsLeft-- > 0; });
  const std::string message = Load(path);
  EXPECT_EQ(message, messages::OutOfMemoryWhileLoading(path));
  EXPECT_EQ(ListLength(), 3);
  EXPECT_EQ(Cursor(), First());
  EXPECT_EQ(ShownLayout(), NormalLayout);
}

// Lowers the limit on the size of the files this process writes, so that writing more
// fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int);
};

enum class SaveFailure { NoFolder, TargetIsAFolder, WriteFails };

std::string SaveFailureName(const ::testing::TestParamInfo<SaveFailure>& info) {
  constexpr const char* kNames[] = {"NoFolder", "TargetIsAFolder", "WriteFails"};
  return kNames[static_cast<int>(info.param)];
}

class FailedSaveTest : public GameFileTest, public ::testing::WithParamInterface<SaveFailure> {};

TEST_P(FailedSaveTest, KeepsWhatWasThereAndLeavesNoTemporaryFile) {
  MakeFourPositionsCursorOnSecond();
  std::string path = PathOf("old.loa");
  const std::string old = "the old game";
  switch (GetParam()) {
    case SaveFailure::NoFolder:
      path = PathOf("no such folder/game.loa");
      break;
    case SaveFailure::TargetIsAFolder:
      fs::create_directory(path);
      WriteBytes(fs::path(path) / "inside", old);
      break;
    case SaveFailure::WriteFails:
      WriteBytes(path, old);
      break;
  }
  const std::vector<std::string> entries = FolderEntries();
  std::optional<FileSizeLimit> limit;
  if (GetParam() == SaveFailure::WriteFails) limit.emplace(100);
  const bool saved = static_cast<bool>(game->Save(path));
  limit.reset();
  EXPECT_FALSE(saved);
  EXPECT_EQ(messages::CannotSave(path), "Cannot save the game to the file \"" + path + "\".");
  EXPECT_EQ(FolderEntries(), entries);
  if (GetParam() == SaveFailure::TargetIsAFolder) path += "/inside";
  if (GetParam() != SaveFailure::NoFolder) {
    EXPECT_EQ(ReadBytes(path), old);
  }
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedSaveTest,
                         ::testing::Values(SaveFailure::NoFolder, SaveFailure::TargetIsAFolder,
                                           SaveFailure::WriteFails),
                         SaveFailureName);

struct CauseCase {
  const char* name;
  const char* path;  // in the test's folder, where "plain" is a regular file
  rlim_t sizeLimit;  // of the files this process writes, 0 for none
  int error;         // what the system says of it
};

class SaveCauseTest : public GameFileTest, public ::testing::WithParamInterface<CauseCase> {};

// The cases fail for the superuser too, who may write anywhere.
TEST_P(SaveCauseTest, TheMessageNamesTheCauseInTheSystemsWords) {
  const CauseCase& c = GetParam();
  WriteBytes(PathOf("plain"), "a file, not a folder");
  MakeFourPositionsCursorOnSecond();
  const std::string path = PathOf(c.path);
  std::optional<FileSizeLimit> limit;
  if (c.sizeLimit > 0) limit.emplace(c.sizeLimit);
  const GameSaveResult saved = game->Save(path);
  limit.reset();
  EXPECT_FALSE(saved);
  EXPECT_EQ(messages::SaveProblem(path, saved),
            "Cannot save the game to the file \"" + path +
                "\": " + std::generic_category().message(c.error) + ".");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"plain"});
}

INSTANTIATE_TEST_SUITE_P(Causes, SaveCauseTest,
                         ::testing::Values(CauseCase{"NoFolder", "no such folder/game.loa", 0,
                                                     ENOENT},
                                           CauseCase{"FolderIsAFile", "plain/game.sgf", 0, ENOTDIR},
                                           CauseCase{"NoRoomForTheFile", "game.loa", 100, EFBIG}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFileTest, SaveReplacesAnOlderFile) {
  const std::string path = PathOf("game.loa");
  WriteBytes(path, "the old game");
  ASSERT_TRUE(game->Save(path));
  EXPECT_EQ(ReadBytes(path), StartUpFile());
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// The address space the process holds now, in bytes.
rlim_t AddressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

TEST_F(GameFileTest, RunningOutOfMemoryWhileReadingIsReportedAndChangesNothing) {
  // AddressSanitizer reserves far more address space than any cap would leave, and ends
  // the process instead of failing an allocation.
  if (kAddressSanitizer) GTEST_SKIP() << "needs allocations that can fail";
  MakeFourPositionsCursorOnSecond();
  const std::string path = PathOf("big.loa");
  WriteBytes(path, StartUpFile());
  fs::resize_file(path, file_io::kMaxFileBytes / 2);
  const std::vector<Layout> layouts = ListLayouts();
  const int cursor = Cursor();
  // In a child process, with the address space capped a little above what is in use.
  // Memory that earlier tests freed stays in the process's heap, within the cap, and
  // would hold the file: it is taken first, all but a little.
  const auto loadWithLittleMemory = [&] {
    std::vector<void*> taken;
    taken.reserve(1 << 16);
    const rlimit cap{AddressSpaceInUse() + (rlim_t{8} << 20), RLIM_INFINITY};
    if (::setrlimit(RLIMIT_AS, &cap) != 0) std::_Exit(2);
    while (taken.size() < taken.capacity()) {
      void* block = std::malloc(std::size_t{1} << 20);
      if (block == nullptr) break;
      taken.push_back(block);
    }
    for (int i = 0; i < 4 && !taken.empty(); ++i) {
      std::free(taken.back());
      taken.pop_back();
    }
    const std::string message = Load(path);
    const bool unchanged = ListLayouts() == layouts && Cursor() == cursor;
    std::fputs(message.c_str(), stderr);
    std::_Exit(!message.empty() && unchanged ? 0 : 1);
  };
  EXPECT_EXIT(loadWithLittleMemory(), ::testing::ExitedWithCode(0),
              "^Not enough memory to read the file \"" + path + "\"\\.$");
}

class SaveTargetTest : public GameFileTest {
 protected:
  void SetUp() override {
    GameFileTest::SetUp();
    mask_ = ::umask(022);
  }
  void TearDown() override {
    ::umask(mask_);
    GameFileTest::TearDown();
  }

 private:
  mode_t mask_ = 0;
};

struct LinkCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> links;  // link name, what it points to
  const char* savedTo;
  const char* target;
};

class SaveThroughLinkTest : public SaveTargetTest,
                            public ::testing::WithParamInterface<LinkCase> {};

TEST_P(SaveThroughLinkTest, ReplacesTheFileLinkedToAndKeepsTheLinks) {
  const LinkCase& c = GetParam();
  fs::create_directory(PathOf("games"));
  WriteBytes(PathOf("games/real.loa"), "the old game");
  for (const auto& [link, pointsTo] : c.links) {
    const std::string to = pointsTo[0] == '@' ? PathOf(pointsTo + 1) : pointsTo;
    fs::create_symlink(to, PathOf(link));
  }
  const std::vector<std::string> entries = FolderEntries();
  ASSERT_TRUE(game->Save(PathOf(c.savedTo)));
  EXPECT_EQ(ReadBytes(PathOf(c.target)), StartUpFile());
  for (const auto& [link, pointsTo] : c.links) {
    EXPECT_TRUE(fs::is_symlink(PathOf(link))) << link;
  }
  EXPECT_EQ(FolderEntries(), entries);
}

// "@name" points to the file of that name in the test's folder by its absolute path.
INSTANTIATE_TEST_SUITE_P(
    Links, SaveThroughLinkTest,
    ::testing::Values(
        LinkCase{"Relative", {{"link.loa", "games/real.loa"}}, "link.loa", "games/real.loa"},
        LinkCase{"Absolute", {{"link.loa", "@games/real.loa"}}, "link.loa", "games/real.loa"},
        LinkCase{"RelativeToItsFolder",
                 {{"games/link.loa", "real.loa"}},
                 "games/link.loa",
                 "games/real.loa"},
        LinkCase{"Chain",
                 {{"first.loa", "second.loa"}, {"second.loa", "games/real.loa"}},
                 "first.loa",
                 "games/real.loa"},
        LinkCase{"Dangling", {{"link.loa", "games/new.loa"}}, "link.loa", "games/new.loa"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveTargetTest, ADanglingLinkGetsANewFileWithTheUsualPermissions) {
  fs::create_symlink("new.loa", PathOf("link.loa"));
  ASSERT_TRUE(game->Save(PathOf("link.loa")));
  EXPECT_EQ(fs::status(PathOf("new.loa")).permissions(), fs::perms(0644));
}

TEST_F(SaveTargetTest, ALoopOfLinksIsAFailedSaveThatTouchesNothing) {
  fs::create_symlink("b.loa", PathOf("a.loa"));
  fs::create_symlink("a.loa", PathOf("b.loa"));
  const std::vector<std::string> entries = FolderEntries();
  EXPECT_FALSE(game->Save(PathOf("a.loa")));
  EXPECT_EQ(FolderEntries(), entries);
  EXPECT_TRUE(fs::is_symlink(PathOf("a.loa")));
}

class KeptPermissionsTest : public SaveTargetTest, public ::testing::WithParamInterface<int> {};

// None of the modes is what the mask of the test would give a new file.
TEST_P(KeptPermissionsTest, ReplacedFileKeepsItsPermissionBits) {
  const std::string path = PathOf("game.loa");
  WriteBytes(path, "the old game");
  fs::permissions(path, fs::perms(GetParam()));
  ASSERT_TRUE(game->Save(path));
  EXPECT_EQ(ReadBytes(path), StartUpFile());
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Modes, KeptPermissionsTest, ::testing::Values(0600, 0664, 0604, 0751),
                         [](const auto& info) {
                           std::ostringstream name;
                           name << "Mode" << std::oct << info.param;
                           return name.str();
                         });

class ReadOnlyTargetTest : public SaveTargetTest, public ::testing::WithParamInterface<int> {};

// Without a write bit a file is read-only to everyone, the superuser included.
TEST_P(ReadOnlyTargetTest, IsRefusedAndKeptAsItWas) {
  const std::string path = PathOf("game.loa");
  WriteBytes(path, "the old game");
  fs::permissions(path, fs::perms(GetParam()));
  const file_io::SaveResult saved = game->Save(path).file;
  EXPECT_EQ(saved.status, file_io::SaveStatus::ReadOnly);
  EXPECT_EQ(messages::SaveProblem(path, saved),
            "Cannot save the game to the file \"" + path + "\": it is read-only.");
  EXPECT_EQ(ReadBytes(path), "the old game");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(GetParam()));
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"game.loa"});
}

INSTANTIATE_TEST_SUITE_P(Modes, ReadOnlyTargetTest, ::testing::Values(0444, 0400, 0000),
                         [](const auto& info) {
                           std::ostringstream name;
                           name << "Mode" << std::oct << info.param;
                           return name.str();
                         });

// A name as long as a folder entry may be leaves no room for anything added to it.
TEST_F(SaveTargetTest, ANameOfTheLongestLengthIsSaved) {
  const std::string name = std::string(251, 'g') + ".loa";
  ASSERT_TRUE(game->Save(PathOf(name)));
  EXPECT_EQ(ReadBytes(PathOf(name)), StartUpFile());
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{name});
}

void MakeOld(const std::string& path) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(2));
}

// What saves that were killed left behind goes at the next save to the folder; what may
// still be written, and what is not ours, stays.
TEST_F(SaveTargetTest, ASaveRemovesWhatKilledSavesLeftBehind) {
  const std::vector<std::string> leftovers = {".loa-save-Ab3dE9", ".game.loa.tmp-x1Y2z3",
                                              ".Other.SGF.tmp-abcdef"};
  const std::vector<std::string> kept = {".loa-save-fresh1", ".notes.txt.tmp-abcdef",
                                         ".loa-save-toolong1", "game.loa.tmp-abcdef", "mine.loa"};
  fs::create_directory(PathOf("games"));
  for (const std::string& name : leftovers) WriteBytes(PathOf(name), "half a game");
  for (const std::string& name : kept) WriteBytes(PathOf(name), "something");
  WriteBytes(PathOf("games/.loa-save-Ab3dE9"), "in another folder");
  for (const std::string& name : leftovers) MakeOld(PathOf(name));
  for (const std::string& name : kept) {
    if (name != ".loa-save-fresh1") MakeOld(PathOf(name));
  }
  MakeOld(PathOf("games/.loa-save-Ab3dE9"));

  ASSERT_TRUE(game->Save(PathOf("new.loa")));
  std::vector<std::string> expected = kept;
  expected.push_back("games");
  expected.push_back("new.loa");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FolderEntries(), expected);
  EXPECT_TRUE(fs::exists(PathOf("games/.loa-save-Ab3dE9")));
}

bool IsSuperuser() {
  return ::geteuid() == 0;
}

constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;

TEST_F(SaveTargetTest, AReplacedFileKeepsItsOwnerAndGroup) {
  if (!IsSuperuser()) GTEST_SKIP() << "only the superuser can give a file to another user";
  const std::string path = PathOf("game.loa");
  WriteBytes(path, "the old game");
  ASSERT_EQ(::chown(path.c_str(), kOtherUser, kOtherGroup), 0);
  const file_io::SaveResult saved = game->Save(path).file;
  EXPECT_EQ(saved.status, file_io::SaveStatus::Saved);
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, kOtherUser);
  EXPECT_EQ(status.st_gid, kOtherGroup);
  EXPECT_EQ(ReadBytes(path), StartUpFile());
}

// Run in a child process as a user who may write the file but not give it away.
[[noreturn]] void SaveAsAnotherUser(const Game& game, const std::string& path) {
  if (::setgid(kOtherGroup + 1) != 0 || ::setuid(kOtherUser - 1) != 0) std::_Exit(2);
  const file_io::SaveResult saved = game.Save(path).file;
  struct stat status {};
  ::stat(path.c_str(), &status);
  std::fprintf(stderr, "%s|owner %d", messages::SaveProblem(path, saved).c_str(),
               static_cast<int>(status.st_uid));
  std::_Exit(saved.status == file_io::SaveStatus::SavedAsNewOwner ? 0 : 1);
}

TEST_F(SaveTargetTest, ASaveThatCannotKeepTheOwnerSaysSo) {
  if (!IsSuperuser()) GTEST_SKIP() << "needs a second user to save as";
  const std::string path = PathOf("game.loa");
  WriteBytes(path, "the old game");
  ASSERT_EQ(::chown(path.c_str(), kOtherUser, kOtherGroup), 0);
  fs::permissions(path, fs::perms(0666));
  fs::permissions(folder_, fs::perms(0777));
  EXPECT_EXIT(SaveAsAnotherUser(*game, path), ::testing::ExitedWithCode(0),
              "^The game was saved to the file \"" + path +
                  "\", but the file now belongs to you: its owner and group could not be "
                  "kept\\.\\|owner " +
                  std::to_string(kOtherUser - 1) + "$");
}

// Replacing keeps a failed save from ever damaging the file; the price is that the other
// names of a hard-linked file keep the old game.
TEST_F(SaveTargetTest, AHardLinkedFileIsReplacedUnderTheNameSavedToOnly) {
  const std::string path = PathOf("game.loa");
  WriteBytes(path, "the old game");
  fs::create_hard_link(path, PathOf("other.loa"));
  ASSERT_TRUE(game->Save(path));
  EXPECT_EQ(ReadBytes(path), StartUpFile());
  EXPECT_EQ(ReadBytes(PathOf("other.loa")), "the old game");
}

// Runs in a child process, with SIGXFSZ at the disposition that ends a process and a
// file-size limit below the game's size. Exits with 0 when the save failed like any
// other, left the old file and no temporary one, and put the disposition back.
[[noreturn]] void SaveUnderFileSizeLimit(const Game& game, const std::string& folder,
                                         const std::string& path) {
  ::signal(SIGXFSZ, SIG_DFL);
  const rlimit limit{100, RLIM_INFINITY};
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(2);
  const bool saved = static_cast<bool>(game.Save(path));
  struct sigaction after {};
  ::sigaction(SIGXFSZ, nullptr, &after);
  const bool oldFile = ReadBytes(path) == "the old game";
  const bool onlyIt = std::distance(fs::directory_iterator(folder), {}) == 1;
  const bool restored = after.sa_handler == SIG_DFL;
  std::fprintf(stderr, "saved %d, old file %d, only it %d, restored %d", saved, oldFile, onlyIt,
               restored);
  std::_Exit(!saved && oldFile && onlyIt && restored ? 0 : 1);
}

TEST_F(GameFileTest, AFileSizeLimitMakesAFailedSaveInsteadOfEndingTheProgram) {
  MakeFourPositionsCursorOnSecond();
  const std::string path = PathOf("old.loa");
  WriteBytes(path, "the old game");
  EXPECT_EXIT(SaveUnderFileSizeLimit(*game, folder_.string(), path), ::testing::ExitedWithCode(0),
              "saved 0, old file 1, only it 1, restored 1");
}
}  // namespace
}  // namespace loa::testing
