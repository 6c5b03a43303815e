// loa-cli engine as generic GTP front ends drive it: they ask for the protocol, the name
// and the version, set the board size, clear the board and set a komi before the first
// move, and take only the commands that list_commands names.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/tests/command_fixture.h"

namespace loa::cli {
namespace {

struct Exchange {
  std::string line;
  std::string answer;
};

class GtpFrontEnd : public CommandTest {
 protected:
  // The answers of loa-cli engine to the lines, given on its standard input.
  Outcome Serve(const std::vector<Exchange>& script) const {
    std::string lines;
    for (const Exchange& exchange : script) lines += exchange.line + "\n";
    WriteFile("commands", lines);
    const std::string command = "'" LOA_CLI_PATH "' engine <'" + PathOf("commands") + "' >'" +
                                PathOf("stdout") + "' 2>'" + PathOf("stderr") + "'";
    const int raw = std::system(command.c_str());
    const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return Outcome{status, ReadBytes(PathOf("stdout")), ReadBytes(PathOf("stderr"))};
  }

  void ExpectSession(const std::vector<Exchange>& script) const {
    std::string answers;
    for (const Exchange& exchange : script) answers += exchange.answer;
    const Outcome outcome = Serve(script);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, answers);
    EXPECT_EQ(outcome.err, "");
  }
};

constexpr const char* kStandardStart =
    "= white to move\n"
    "8 . W W W W W W .\n"
    "7 B . . . . . . B\n"
    "6 B . . . . . . B\n"
    "5 B . . . . . . B\n"
    "4 B . . . . . . B\n"
    "3 B . . . . . . B\n"
    "2 B . . . . . . B\n"
    "1 . W W W W W W .\n"
    "  a b c d e f g h\n\n";

TEST_F(GtpFrontEnd, BeginsAsGenericFrontEndsBegin) {
  ExpectSession({
      {"1 protocol_version", "=1 2\n\n"},
      {"2 name", "=2 Lines Of Action\n\n"},
      {"3 version", "=3 " LOA_VERSION "\n\n"},
      {"4 boardsize 8", "=4 \n\n"},
      {"5 clear_board", "=5 \n\n"},
      {"6 komi 0", "=6 \n\n"},
      {"7 genmove w", "=7 c8-c6\n\n"},
      {"8 play b h7-f7", "=8 \n\n"},
      {"9 quit", "=9 \n\n"},
  });
}

TEST_F(GtpFrontEnd, TakesOnlyTheOneBoardSizeAndAnyNumberForKomi) {
  ExpectSession({
      {"boardsize 19", "? unacceptable size\n\n"},
      {"boardsize 7", "? unacceptable size\n\n"},
      {"boardsize 08", "= \n\n"},
      {"boardsize eight", "? syntax error\n\n"},
      {"boardsize -8", "? syntax error\n\n"},
      {"boardsize", "? usage: boardsize 8\n\n"},
      {"komi 6.5", "= \n\n"},
      {"komi -3", "= \n\n"},
      {"komi 7.5e0", "= \n\n"},
      {"komi seven", "? syntax error\n\n"},
      {"komi 6.5x", "? syntax error\n\n"},
      {"komi nan", "? syntax error\n\n"},
      {"komi", "? usage: komi NUMBER\n\n"},
      {"showboard", kStandardStart},
  });
}

// clear_board is a new game from the standard start, as "new normal" is: the moves
// before it are gone, and undo stops at it.
TEST_F(GtpFrontEnd, ClearBoardStartsANewStandardGame) {
  ExpectSession({
      {"new fast-normal", "= \n\n"},
      {"play white c1-c3", "= \n\n"},
      {"clear_board", "= \n\n"},
      {"showboard", kStandardStart},
      {"undo", "? the game is at its start\n\n"},
      {"play white b1-d3", "= \n\n"},
      {"undo", "= \n\n"},
      {"showboard", kStandardStart},
  });
}

TEST_F(GtpFrontEnd, NamesEveryCommandOfGtpsRequiredSet) {
  const char* const required[] = {
      "protocol_version", "name",        "version", "known_command", "list_commands", "quit",
      "boardsize",        "clear_board", "komi",    "play",          "genmove"};
  std::vector<Exchange> script = {{"list_commands", ""}};
  for (const char* name : required) {
    script.push_back({std::string("known_command ") + name, "= true\n\n"});
  }
  const Outcome outcome = Serve(script);
  ASSERT_EQ(outcome.status, 0);
  std::istringstream lines(outcome.out.substr(2));
  std::vector<std::string> listed;
  for (std::string line; std::getline(lines, line) && !line.empty();) listed.push_back(line);
  std::string known;
  for (const char* name : required) {
    EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
    known += "= true\n\n";
  }
  EXPECT_TRUE(outcome.out.ends_with("\n\n" + known)) << outcome.out;
}

}  // namespace
}  // namespace loa::cli
