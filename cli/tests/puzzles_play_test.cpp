#include <string>
#include <vector>

#include "cli/tests/command_fixture.h"
#include "testing/puzzles.h"

namespace loa::cli {
namespace {

// loa-cli puzzles play on the test collection, given the lines on its standard input.
class PuzzlesPlayTest : public CommandTest {
 protected:
  Outcome Play(const std::string& lines, const std::vector<std::string>& options = {}) const {
    WriteFile("input", lines);
    std::string command = "'" LOA_CLI_PATH "' puzzles play --file '" +
                          WriteFile("puzzles.sgf", loa::testing::kTestPuzzles) + "'";
    for (const std::string& option : options) command += " '" + option + "'";
    command +=
        " <'" + PathOf("input") + "' >'" + PathOf("stdout") + "' 2>'" + PathOf("stderr") + "'";
    const int raw = std::system(command.c_str());
    return Outcome{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(PathOf("stdout")),
                   ReadBytes(PathOf("stderr"))};
  }
};

bool Holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(PuzzlesPlayTest, APuzzleIsSolvedMoveByMove) {
  const Outcome outcome = Play("e2-f3\nc6-e4\nquit\n");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err, "");
  EXPECT_TRUE(
      outcome.out.starts_with("\nPuzzle 1: win in 3 (1 of 3)\n"
                              "8  . . . . B . . .\n"
                              "7  . . . . . . . .\n"
                              "6  . . W B . . . .\n"
                              "5  . . . . . W . .\n"
                              "4  B . . W . . . .\n"
                              "3  . . . . . . . .\n"
                              "2  . . . . W W . .\n"
                              "1  B . . . . . . .\n"
                              "   a b c d e f g h\n"
                              "White to play and win in 3\n"
                              "e2-f3 is right; Black answers a4-a6.\n"))
      << outcome.out;
  EXPECT_TRUE(Holds(outcome.out, "White to play and win in 1\nSolved: c6-e4 wins.\n"));
  EXPECT_TRUE(outcome.out.ends_with("Solved in this session: 1\nSolved in this session: 1\n"));
}

// Each line given after the first puzzle opens, and what the answer holds.
TEST_F(PuzzlesPlayTest, EachCommandIsAnswered) {
  struct Case {
    const char* line;
    const char* answer;
  };
  for (const Case& c : {
           Case{"c6-d5", "c6-d5 lets Black hold: a4-c4, and White cannot win in 3.\n"},
           Case{"hint\nhint", "Hint: move the piece on e2\nHint: e2-f3\n"},
           Case{"solution", "Solution: e2-f3 a4-a6 c6-e4\n"},
           Case{"next", "Puzzle 2: win in 5 (2 of 3)\n"},
           Case{"previous", "Puzzle 3: win in 3 (3 of 3)\n"},
           Case{"e2-e5", "e2-e5 is not a legal move for white.\n"},
           Case{"castle", "Not a move or a command: 'castle'."},
           Case{"solution\nhint",
                "This puzzle is over: go to the next one, or show its solution.\n"},
       }) {
    const Outcome outcome = Play(std::string(c.line) + "\n");
    EXPECT_EQ(outcome.status, 0) << c.line;
    EXPECT_TRUE(Holds(outcome.out, c.answer)) << c.line << "\n" << outcome.out;
  }
}

TEST_F(PuzzlesPlayTest, TheLengthAndTheNumberChooseThePuzzle) {
  EXPECT_TRUE(Play("", {"--length", "5"}).out.starts_with("\nPuzzle 2: win in 5 (1 of 1)\n"));
  EXPECT_TRUE(Play("", {"--number", "3"}).out.starts_with("\nPuzzle 3: win in 3 (3 of 3)\n"));
  const Outcome black = Play("", {"--length", "3", "--number", "2"});
  EXPECT_TRUE(Holds(black.out, "Black to play and win in 3\n")) << black.out;
}

TEST_F(PuzzlesPlayTest, ACollectionWithoutTheAskedPuzzleIsRefused) {
  struct Case {
    std::vector<std::string> options;
    const char* said;
  };
  for (const Case& c : {
           Case{{"--length", "7"}, "loa-cli: no puzzle of the collection wins in 7\n"},
           Case{{"--number", "4"}, "loa-cli: there is no puzzle 4: the collection holds 3\n"},
       }) {
    const Outcome outcome = Play("", c.options);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, c.said);
    EXPECT_EQ(outcome.out, "");
  }
  const Outcome missing = Run({"puzzles", "play", "--file", PathOf("none.sgf")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(missing.err.starts_with("loa-cli: Cannot open the file")) << missing.err;
}

TEST_F(PuzzlesPlayTest, ThePuzzlesCommandNeedsAKnownSubcommand) {
  ExpectUsageErrors({{"puzzles"},
                     {"puzzles", "solve"},
                     {"puzzles", "play", "--length", "0"},
                     {"puzzles", "play", "extra"}});
  const std::string usage = Run({"puzzles", "--help"}).out;
  EXPECT_TRUE(usage.starts_with("usage: loa-cli puzzles make")) << usage;
  EXPECT_NE(usage.find("\npuzzles play"), std::string::npos) << usage;
}

}  // namespace
}  // namespace loa::cli
