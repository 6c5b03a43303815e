// A loaded game is played with the colours that its file gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "play/tests/game_fixture.h"
#include "record/notation.h"
#include "record/published_setups.h"
#include "testing/temporary_folder.h"

namespace loa::testing {
namespace {

namespace fs = std::filesystem;

class LoadedColoursTest : public FreshGame {
 protected:
  void SetUp() override { folder_ = MakeTemporaryFolder("loa-colours-"); }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Write(std::string_view name, std::string_view text) const {
    const std::string path = (folder_ / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // Loads the file and replays to its first position; the side to move there.
  Colour SideAtTheFilesFirstPosition(const std::string& path) {
    const int place = Cursor() + 1;
    EXPECT_TRUE(game->Load(path).contents.ok()) << path;
    for (int step = 0; step < place; ++step) EXPECT_TRUE(game->Replay());
    return game->SideToMove();
  }

  bool Accepts(std::string_view move) const {
    const std::optional<notation::WrittenMove> written = notation::ReadMove(move);
    return written && game->AcceptsHumanMove(written->from, written->to);
  }

  fs::path folder_;
};

constexpr std::string_view kPublished = "(;FF[4]GM[9]SU[Standard];B[e1-e3];W[a2-c2])";

// A position set up with black to move, one step after white's move, where passing the
// turn at every step would give white: the saved game says black.
TEST_F(LoadedColoursTest, APositionSetUpKeepsItsSideToMoveInTheSavedGame) {
  PlayMove(0, kDown);
  game->StartFrom(NormalLayout, "Set-up position", Colour::Black);
  const std::string path = (folder_ / "set-up.sgf").string();
  ASSERT_TRUE(game->Save(path));
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(text.ends_with("PL[B])\n")) << text;
}

TEST_F(LoadedColoursTest, AGameThatBeginsWithBlackIsPlayedByBlackFirst) {
  const std::string path = Write("published.sgf", kPublished);
  EXPECT_EQ(SideAtTheFilesFirstPosition(path), Colour::Black);
  EXPECT_EQ(ShownLayout(), published::kStandard);
  EXPECT_TRUE(Accepts("e1-e3"));
  ASSERT_TRUE(game->Replay());
  EXPECT_EQ(game->SideToMove(), Colour::White);
  EXPECT_TRUE(Accepts("a2-c2"));
}

// However many steps lie before the file's positions, the turn passed at each.
TEST_F(LoadedColoursTest, TheColoursHoldWhereverTheFileIsLoaded) {
  const std::string sgf = Write("published.sgf", kPublished);
  const std::string txt = Write("corner.txt", "Layout: corner\n1. a2-e2 a8xa3\n");
  PlayMove(0, kDown);
  EXPECT_EQ(SideAtTheFilesFirstPosition(sgf), Colour::Black);
  EXPECT_EQ(Cursor(), 2);
  EXPECT_EQ(SideAtTheFilesFirstPosition(txt), Colour::White);
  EXPECT_EQ(Cursor(), 3);
  EXPECT_TRUE(Accepts("a2-e2"));
  EXPECT_EQ(SideAtTheFilesFirstPosition(sgf), Colour::Black);
  EXPECT_EQ(Cursor(), 4);
}

// Load Game starts the turn over from white at the first node; a position set up before
// keeps the side it was set up with when stepped onto again, and the first node is
// white's whichever file was loaded.
TEST_F(LoadedColoursTest, StepsThatGaveTheirSideKeepItAfterALoad) {
  PlayMove(0, kDown);
  game->StartFrom(NormalLayout, "Set-up position", Colour::Black);
  ASSERT_EQ(Cursor(), 2);
  ASSERT_TRUE(game->Load(Write("published.sgf", kPublished)).contents.ok());
  EXPECT_EQ(game->SideToMove(), Colour::White);
  ASSERT_TRUE(game->GoToNode(2));
  EXPECT_EQ(game->SideToMove(), Colour::Black);
  ASSERT_TRUE(game->GoToNode(First()));
  EXPECT_EQ(game->SideToMove(), Colour::White);
}

// A file of the program's own stores no side to move; the first node has white to move.
TEST_F(LoadedColoursTest, AGameFileOfTheProgramsOwnStartsWithWhiteAtTheFirstNode) {
  std::string rows;
  for (int x = 0; x < 8; ++x) rows += std::string(published::kStandard.data() + x * 8, 8) + "\n";
  PlayMove(0, kDown);
  ASSERT_TRUE(game->Load(Write("standard.loa", rows)).contents.ok());
  EXPECT_EQ(Cursor(), First());
  EXPECT_EQ(game->SideToMove(), Colour::White);
}

// Save Game to a .txt name writes the history as a move record when its games are games
// of moves from named layouts, and refuses any other, keeping the file that was there.
using MoveRecordSaveTest = LoadedColoursTest;

TEST_F(MoveRecordSaveTest, AGameOfMovesIsSavedAsARecordAndAnyOtherIsRefused) {
  const std::string path = Write("game.txt", "the old game");
  PlayThreeMoves();
  const Layout last = ShownLayout();
  ASSERT_TRUE(game->Save(path));
  std::ifstream saved(path);
  const std::string text((std::istreambuf_iterator<char>(saved)), {});
  EXPECT_EQ(text, "Layout: normal\n1. b8-b6 a7-c7\n2. d8-d6\n");
  ASSERT_TRUE(game->Load(path).contents.ok());
  EXPECT_EQ(ListLayouts().back(), last);

  const std::string other = Write("other.txt", "the old game");
  game->Rotate();
  PlayMove(0, kDown);
  EXPECT_FALSE(game->Save(other));
  std::ifstream kept(other);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), "the old game");
}

}  // namespace
}  // namespace loa::testing
