#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/start_layouts.h"
#include "messages/file_messages.h"
#include "record/game_file.h"
#include "record/game_file_format.h"
#include "play/tests/game_fixture.h"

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
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "loa-record-XXXXXX").string();
    ASSERT_NE(::mkdtemp(name.data()), nullptr);
    folder_ = name;
  }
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

TEST_F(GameFileTest, SaveChangesNothingInTheGame) {
  MakeFourPositionsCursorOnSecond();
  const HistoryNode* const cursor = Cursor();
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
  const HistoryNode* const cursor = Cursor();
  const GameFileContents contents = ReadGameFile(path);
  ASSERT_TRUE(contents.ok());
  EXPECT_EQ(contents.layouts, std::vector<Layout>{NormalLayout});
  EXPECT_EQ(Cursor(), cursor);
  EXPECT_EQ(ListLength(), 1);
}

enum class Found { kNothing, kFolder, kFile };

struct UnreadableCase {
  const char* name;
  Found found;
  const char* content;
  const char* messageStart;
};

class UnreadableFileTest : public GameFileTest,
                           public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableFileTest, LoadingRefusesWithAMessageAndChangesNothing) {
  const UnreadableCase& c = GetParam();
  const std::string path = PathOf("game.loa");
  if (c.found == Found::kFolder) fs::create_directory(path);
  if (c.found == Found::kFile) WriteBytes(path, c.content);
  MakeFourPositionsCursorOnSecond();
  const std::vector<Layout> layouts = ListLayouts();
  const HistoryNode* const cursor = Cursor();
  const Layout shown = ShownLayout();

  const std::string message = Load(path);
  EXPECT_EQ(message.rfind(c.messageStart, 0), 0u) << message;
  EXPECT_NE(message.find("\"" + path + "\""), std::string::npos) << message;
  EXPECT_EQ(ListLayouts(), layouts);
  EXPECT_EQ(Cursor(), cursor);
  EXPECT_EQ(ShownLayout(), shown);
  EXPECT_EQ(Side(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, UnreadableFileTest,
    ::testing::Values(UnreadableCase{"Missing", Found::kNothing, "", "Cannot open the file"},
                      UnreadableCase{"Folder", Found::kFolder, "", "Cannot read the file"},
                      UnreadableCase{"BadCharacter", Found::kFile, "00000000 0000000x", "The file"},
                      UnreadableCase{
                          "TooManyPieces", Found::kFile,
                          "11111111 11111111 11111111 00000000 00000000 00000000 00000000 00000000",
                          "The file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFileTest, LoadingStopsAtTheFirstPositionWithoutMemory) {
  MakeFourPositionsCursorOnSecond();
  const std::string path = PathOf("game.loa");
  ASSERT_TRUE(game->Save(path));
  static int allocationsLeft;
  allocationsLeft = 2;
  Restart([]() -> HistoryNode* { return allocationsLeft-- > 0 ? new HistoryNode : nullptr; });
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

enum class SaveFailure { kNoFolder, kTargetIsAFolder, kWriteFails };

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
    case SaveFailure::kNoFolder:
      path = PathOf("no such folder/game.loa");
      break;
    case SaveFailure::kTargetIsAFolder:
      fs::create_directory(path);
      WriteBytes(fs::path(path) / "inside", old);
      break;
    case SaveFailure::kWriteFails:
      WriteBytes(path, old);
      break;
  }
  const std::vector<std::string> entries = FolderEntries();
  std::optional<FileSizeLimit> limit;
  if (GetParam() == SaveFailure::kWriteFails) limit.emplace(100);
  const bool saved = game->Save(path);
  limit.reset();
  EXPECT_FALSE(saved);
  EXPECT_EQ(messages::CannotSave(path), "Cannot save the game to the file \"" + path + "\".");
  EXPECT_EQ(FolderEntries(), entries);
  if (GetParam() == SaveFailure::kTargetIsAFolder) path += "/inside";
  if (GetParam() != SaveFailure::kNoFolder) {
    EXPECT_EQ(ReadBytes(path), old);
  }
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedSaveTest,
                         ::testing::Values(SaveFailure::kNoFolder, SaveFailure::kTargetIsAFolder,
                                           SaveFailure::kWriteFails),
                         SaveFailureName);

TEST_F(GameFileTest, SaveReplacesAnOlderFile) {
  const std::string path = PathOf("game.loa");
  WriteBytes(path, "the old game");
  ASSERT_TRUE(game->Save(path));
  EXPECT_EQ(ReadBytes(path), StartUpFile());
}

}  // namespace
}  // namespace loa::testing
