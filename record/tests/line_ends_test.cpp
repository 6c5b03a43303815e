// Game files with the line ends of either system: what the program writes, and what it
// reads.
#include <gtest/gtest.h>

#include <string>

#include "record/game_file.h"
#include "record/text_file.h"

namespace loa {
namespace {

TEST(LineEndsTest, EveryLoneLineFeedTakesTheLineEndGiven) {
  struct Case {
    std::string_view text;
    std::string_view lineEnd;
    std::string_view written;
  };
  const Case cases[] = {
      {"a\nb\n", "\r\n", "a\r\nb\r\n"},
      {"\n\n", "\r\n", "\r\n\r\n"},
      {"kept\r\nas it was\r\n", "\r\n", "kept\r\nas it was\r\n"},
      {"no line break", "\r\n", "no line break"},
      {"a\nb\n", "\n", "a\nb\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(file_io::WithLineEnds(c.text, c.lineEnd), c.written);
}

// The system's text files end their lines as its own C library writes them in text mode.
TEST(LineEndsTest, TheSystemsLineEndIsThatOfItsTextFiles) {
#ifdef _WIN32
  EXPECT_EQ(file_io::kSystemLineEnd, "\r\n");
#else
  EXPECT_EQ(file_io::kSystemLineEnd, "\n");
#endif
}

// A game of three moves, a note of two lines on its second position.
GameRecord ThreeMoveGame() {
  const GameFileContents read = ReadGameText(
      "(;FF[4]GM[9]SU[Standard];B[e1-e3]C[two\nlines];W[a2-c2];B[d1-d3])", GameFormat::Sgf);
  EXPECT_TRUE(read.ok()) << read.detail;
  return read.game;
}

class CrLfGameTest : public ::testing::TestWithParam<GameFormat> {};

// A file written with CR LF reads as the same file written with LF alone.
TEST_P(CrLfGameTest, ReadsAsTheSameFileWithLineFeedsAlone) {
  const std::string text = GameFileText(ThreeMoveGame(), GetParam());
  const std::string crlf = file_io::WithLineEnds(text, "\r\n");
  ASSERT_NE(crlf, text);
  const GameFileContents plain = ReadGameText(text, GetParam());
  const GameFileContents windows = ReadGameText(crlf, GetParam());
  ASSERT_TRUE(plain.ok());
  ASSERT_TRUE(windows.ok()) << windows.detail;
  EXPECT_EQ(windows.game.positions, plain.game.positions);
  EXPECT_EQ(windows.game.moves, plain.game.moves);
  EXPECT_EQ(windows.game.notes, plain.game.notes);
  EXPECT_EQ(windows.game.sidesToMove, plain.game.sidesToMove);
  EXPECT_EQ(windows.game.firstSideToMove, plain.game.firstSideToMove);
}

INSTANTIATE_TEST_SUITE_P(Formats, CrLfGameTest,
                         ::testing::Values(GameFormat::Loa, GameFormat::Sgf, GameFormat::Txt),
                         [](const auto& info) {
                           switch (info.param) {
                             case GameFormat::Loa:
                               return "Loa";
                             case GameFormat::Sgf:
                               return "Sgf";
                             default:
                               return "Txt";
                           }
                         });

}  // namespace
}  // namespace loa
