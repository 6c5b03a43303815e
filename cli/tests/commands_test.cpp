// Runs loa-cli itself, as a user would, and checks what it prints and its exit status.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "cli/perft.h"
#include "cli/tests/command_fixture.h"
#include "engine/move_rules.h"
#include "engine/start_layouts.h"

namespace loa::cli {
namespace {

std::string ExpectedPerft(const Layout& layout, int sideToMove, int depth) {
  Position position;
  SetupPosition(position, layout);
  std::string text;
  for (int d = 1; d <= depth; ++d) {
    text += "perft " + std::to_string(d) + " " +
            std::to_string(CountMoveSequences(position, ColourOfPlayer(sideToMove + 1), d)) + "\n";
  }
  return text;
}

TEST_F(CommandTest, PerftPrintsOneLinePerDepthFromTheStandardStart) {
  const Outcome outcome = Run({"perft", "3"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, ExpectedPerft(NormalLayout, 0, 3));
  EXPECT_EQ(outcome.out.substr(0, 11), "perft 1 36\n");
  EXPECT_EQ(outcome.err, "");
}

TEST_F(CommandTest, PerftStartsFromTheChosenLayoutAndSide) {
  const Outcome outcome = Run({"perft", "2", "--layout", "why-not", "--to-move", "black"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, ExpectedPerft(FindStartLayout("why-not")->layout, 1, 2));
}

TEST_F(CommandTest, PerftFromAFileStartsFromItsLastPosition) {
  const Layout& corner = FindStartLayout("corner")->layout;
  const std::string path = WriteFile("game.loa", GameFileOf({NormalLayout, corner}));
  const Outcome outcome = Run({"perft", "2", "--from", path, "--to-move", "black"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, ExpectedPerft(corner, 1, 2));
}

TEST_F(CommandTest, ShowPrintsEveryPositionAsABoard) {
  const std::string path =
      WriteFile("game.loa", GameFileOf({NormalLayout, FindStartLayout("fast-normal")->layout}));
  const Outcome outcome = Run({"show", path});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out,
            "Position 1\n"
            ". W W W W W W .\n"
            "B . . . . . . B\n"
            "B . . . . . . B\n"
            "B . . . . . . B\n"
            "B . . . . . . B\n"
            "B . . . . . . B\n"
            "B . . . . . . B\n"
            ". W W W W W W .\n"
            "\n"
            "Position 2, not one move from the position before\n"
            ". . W W W W . .\n"
            ". . . . . . . .\n"
            "B . . . . . . B\n"
            "B . . . . . . B\n"
            "B . . . . . . B\n"
            "B . . . . . . B\n"
            ". . . . . . . .\n"
            ". . W W W W . .\n"
            "\n");
  EXPECT_EQ(outcome.err, "");
}

TEST_F(CommandTest, ShowSaysWhenTheFileHoldsNoPositionAndFails) {
  const std::string path = WriteFile("empty.loa", "// LOA by Quillmore// End");
  const Outcome outcome = Run({"show", path});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err, "loa-cli: The file \"" + path + "\" holds no complete position.\n");
}

// An SGF record of another game says which game it is, by the number that GM gives it, and
// what the program reads instead.
TEST_F(CommandTest, ShowNamesTheGameOfAnSgfRecordOfAnotherGame) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"(;FF[4]GM[1]SZ[19];B[pd])", "Go (GM[1])"},
      {"(;GM[ 1 ]FF[4]CA[UTF-8]SZ[19];B[pd])", "Go (GM[ 1 ])"},
      {"(;FF[4]GM[2]SZ[8];B[f5])", "Othello (GM[2])"},
      {"(;FF[4]GM[3])", "chess (GM[3])"},
      {"(;FF[4]GM[4]SZ[15])", "Gomoku or Renju (GM[4])"},
      {"(;FF[4]GM[11]SZ[11])", "Hex (GM[11])"},
      {"(;FF[4]GM[40])", "another game (GM[40])"},
      {"(;FF[4]GM[go])", "another game (GM[go])"},
      {"(;GM[9]SU[Standard];B[c8-c6])(;GM[1];B[pd])", "Go (GM[1])"},
  };
  for (const auto& [text, game] : cases) {
    const std::string path = WriteFile("record.sgf", text);
    const Outcome outcome = Run({"show", path});
    EXPECT_EQ(outcome.status, 1) << text;
    EXPECT_EQ(outcome.out, "") << text;
    EXPECT_EQ(outcome.err, "loa-cli: The file \"" + path +
                               "\" is not a Lines of Action SGF game: it holds a record of " +
                               game + "; Lines Of Action reads SGF of Lines of Action, GM[9].\n")
        << text;
  }
}

TEST_F(CommandTest, BadCommandLinesGetOneLineAndStatus2) {
  const std::vector<std::vector<std::string>> cases = {
      {"perft"},
      {"perft", "0"},
      {"perft", "9"},
      {"perft", "two"},
      {"perft", "2", "3"},
      {"perft", "2", "--bogus"},
      {"perft", "2", "--layout"},
      {"perft", "2", "--layout", "square"},
      {"perft", "2", "--to-move", "red"},
      {"perft", "2", "--layout", "corner", "--from", "game.loa"},
      {"show"},
      {"show", "a.loa", "b.loa"},
      {"show", "--bogus"},
  };
  ExpectUsageErrors(cases);
}

TEST_F(CommandTest, UnreadableFilesGetOneLineNamingThemAndStatus1) {
  const std::string missing = PathOf("missing.loa");
  const std::string bad = WriteFile("bad.loa", "0000000x");
  const std::string empty = WriteFile("empty.loa", "");
  // A FIFO without a writer and an endless device: refused at once, not read.
  const std::string fifo = PathOf("fifo.loa");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"show", missing}, missing},
      {{"show", bad}, bad},
      {{"show", fifo}, fifo},
      {{"show", "/dev/zero"}, "/dev/zero"},
      {{"perft", "1", "--from", missing}, missing},
      {{"perft", "1", "--from", empty}, empty},
  };
  for (const auto& [args, path] : cases) {
    const Outcome outcome = Run(args);
    const std::string shown = ::testing::PrintToString(args);
    EXPECT_EQ(outcome.status, 1) << shown;
    EXPECT_EQ(outcome.out, "") << shown;
    EXPECT_TRUE(IsOneErrorLine(outcome.err)) << shown << ": " << outcome.err;
    EXPECT_NE(outcome.err.find("\"" + path + "\""), std::string::npos) << outcome.err;
  }
}

}  // namespace
}  // namespace loa::cli

namespace loa::cli {
namespace {

TEST_F(CommandTest, ShowNamesTheMoveBetweenPositionsInNotation) {
  Position start;
  SetupPosition(start, NormalLayout);
  Position afterWhite = start;
  TryMove(afterWhite, kWhite, 0, kDown, CaptureValues{6, 4});  // b8 down two squares
  const std::string path = WriteFile("game.loa", GameFileOf({NormalLayout, LayoutOf(afterWhite)}));
  const Outcome outcome = Run({"show", path});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_NE(outcome.out.find("Position 2, white b8-b6\n"), std::string::npos) << outcome.out;
}

}  // namespace
}  // namespace loa::cli
