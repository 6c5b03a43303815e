// loa-cli reads its command line as GNU programs read theirs: an option's value after '='
// or as the next word, flags without values, unknown options named, "--" ending the
// options, -h and --help after any command; and a file that cannot be opened is reported
// with the system's reason.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli/tests/command_fixture.h"
#include "engine/start_layouts.h"
#include "record/game_file_format.h"

namespace loa::cli {
namespace {

class OptionHabits : public CommandTest {
 protected:
  // Runs loa-cli in the test's folder, where a name that starts with '-' is a file.
  Outcome RunInFolder(const std::vector<std::string>& args) const {
    std::string command = "cd '" + folder_.string() + "' && '" LOA_CLI_PATH "'";
    for (const std::string& arg : args) command += " '" + arg + "'";
    command += " >'" + PathOf("stdout") + "' 2>'" + PathOf("stderr") + "'";
    const int raw = std::system(command.c_str());
    const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return Outcome{status, ReadBytes(PathOf("stdout")), ReadBytes(PathOf("stderr"))};
  }

  std::string Game(std::string_view name) const {
    return WriteFile(name, game_file_format::FormatGame(std::vector<Layout>{
                               NormalLayout, FindStartLayout("corner")->layout}));
  }
};

struct Spellings {
  std::vector<std::string> spaced;  // every option's value as the next word
  std::vector<std::string> joined;  // the same with "--name=value"
  int status;
};

TEST_F(OptionHabits, AValueAfterAnEqualsSignIsTheSameAsTheNextWord) {
  const std::string game = Game("game.loa");
  const std::vector<Spellings> cases = {
      {{"perft", "2", "--layout", "border"}, {"perft", "2", "--layout=border"}, 0},
      {{"perft", "1", "--to-move", "black", "--from", game},
       {"perft", "1", "--to-move=black", "--from=" + game},
       0},
      {{"selfplay", "--moves", "2", "--style", "timid"},
       {"selfplay", "--moves=2", "--style=timid"},
       2},
      {{"convert", game, "-", "--format", "sgf"}, {"convert", game, "-", "--format=sgf"}, 0},
      {{"show", "-", "--format", "pgn"}, {"show", "-", "--format=pgn"}, 2},
      {{"engine", "--level", "9"}, {"engine", "--level=9"}, 2},
      {{"bench", "--threads", "0"}, {"bench", "--threads=0"}, 2},
      {{"match", "--games", "0", "--overwrite"}, {"match", "--games=0", "--overwrite"}, 2},
      {{"perft", "2", "--layout", ""}, {"perft", "2", "--layout="}, 2},
  };
  for (const Spellings& c : cases) {
    const Outcome spaced = Run(c.spaced);
    const Outcome joined = Run(c.joined);
    const std::string shown = ::testing::PrintToString(c.joined);
    EXPECT_EQ(joined.status, c.status) << shown << ": " << joined.err;
    EXPECT_EQ(joined.status, spaced.status) << shown;
    EXPECT_EQ(joined.out, spaced.out) << shown;
    EXPECT_EQ(joined.err, spaced.err) << shown;
  }
  EXPECT_EQ(Run({"perft", "1", "--layout=border"}).out, "perft 1 30\n");

  // Self-play prints the time of each move: the games it saves are compared.
  const std::string spaced = PathOf("spaced.sgf");
  const std::string joined = PathOf("joined.sgf");
  ASSERT_EQ(
      Run({"selfplay", "--moves", "4", "--level", "1", "--style", "aggressor", "--out", spaced})
          .status,
      0);
  ASSERT_EQ(
      Run({"selfplay", "--moves=4", "--level=1", "--style=aggressor", "--out=" + joined}).status,
      0);
  EXPECT_EQ(ReadBytes(joined), ReadBytes(spaced));
  EXPECT_FALSE(ReadBytes(joined).empty());
}

struct Refusal {
  std::vector<std::string> args;
  std::string err;
};

TEST_F(OptionHabits, UnknownOptionsAreNamedAndFlagsTakeNoValue) {
  const std::vector<Refusal> cases = {
      {{"perft", "2", "--bogus"}, "unknown option '--bogus' for perft"},
      {{"perft", "2", "--bogus=3"}, "unknown option '--bogus' for perft"},
      {{"show", "game.loa", "--bogus"}, "unknown option '--bogus' for show"},
      {{"selfplay", "-x"}, "unknown option '-x' for selfplay"},
      {{"engine", "--level=2", "--bogus"}, "unknown option '--bogus' for engine"},
      {{"perft", "2", "--layout"}, "option --layout needs a value"},
      {{"convert", "a.loa", "b.sgf", "--format"}, "option --format needs a value"},
      {{"match", "--overwrite=yes"}, "option --overwrite takes no value"},
      {{"match", "--engine1", "a", "--overwrite", "--engine2"}, "option --engine2 needs a value"},
  };
  for (const Refusal& c : cases) {
    const Outcome outcome = Run(c.args);
    const std::string shown = ::testing::PrintToString(c.args);
    EXPECT_EQ(outcome.status, 2) << shown;
    EXPECT_EQ(outcome.out, "") << shown;
    EXPECT_EQ(outcome.err, "loa-cli: " + c.err + "\n") << shown;
  }
}

// A word after "--" is an argument, even one that looks like an option; an option's own
// value may start with '-' too.
TEST_F(OptionHabits, TwoDashesEndTheOptions) {
  const std::string shown = Run({"show", Game("game.loa")}).out;
  ASSERT_FALSE(shown.empty());
  Game("-x.loa");
  Game("--help");
  const std::vector<std::vector<std::string>> cases = {
      {"show", "--", "-x.loa"},
      {"show", "--", "--help"},
      {"show", "--format", "sgf", "--", "-x.loa"},
  };
  for (const std::vector<std::string>& args : cases) {
    const Outcome outcome = RunInFolder(args);
    const std::string words = ::testing::PrintToString(args);
    EXPECT_EQ(outcome.status, 0) << words << ": " << outcome.err;
    EXPECT_EQ(outcome.out, shown) << words;
    EXPECT_EQ(outcome.err, "") << words;
  }
  const Outcome converted = RunInFolder({"convert", "--", "-x.loa", "-y.sgf"});
  EXPECT_EQ(converted.status, 0) << converted.err;
  EXPECT_EQ(RunInFolder({"show", "-y.sgf"}).status, 2) << "without --, an unknown option";
  EXPECT_EQ(RunInFolder({"show", "--", "-y.sgf"}).out, shown);
  EXPECT_EQ(RunInFolder({"perft", "1", "--from", "-x.loa"}).out,
            Run({"perft", "1", "--layout", "corner"}).out);
  ExpectUsageErrors({{"perft", "--", "--layout", "border", "1"}, {"show", "a.loa", "--", "--"}});
}

TEST_F(OptionHabits, DashHAfterAnyCommandPrintsItsUsage) {
  for (const char* command : {"perft", "show", "selfplay", "bench", "convert", "engine", "match"}) {
    const Outcome help = Run({command, "--help"});
    ASSERT_EQ(help.status, 0) << command;
    ASSERT_TRUE(help.out.starts_with("usage: loa-cli " + std::string(command) + " ")) << help.out;
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {command, "-h"}, {command, "--bogus", "-h"}, {command, "x", "y", "z", "--help"}}) {
      const Outcome outcome = Run(args);
      const std::string shown = ::testing::PrintToString(args);
      EXPECT_EQ(outcome.status, 0) << shown;
      EXPECT_EQ(outcome.out, help.out) << shown;
      EXPECT_EQ(outcome.err, "") << shown;
    }
  }
  // Given as an option's value or after "--", it is no request for help.
  EXPECT_EQ(Run({"perft", "1", "--layout", "-h"}).status, 2);
  EXPECT_EQ(Run({"perft", "--", "-h"}).status, 2);
}

struct Unopenable {
  std::string name;  // below the test's folder
  std::string cause;
};

TEST_F(OptionHabits, AFileThatCannotBeOpenedIsReportedWithTheSystemsReason) {
  WriteFile("plain.loa", "");
  const std::vector<Unopenable> cases = {
      {"missing.loa", "No such file or directory"},
      {"plain.loa/game.loa", "Not a directory"},
  };
  for (const Unopenable& c : cases) {
    const std::string path = PathOf(c.name);
    const std::string expected =
        "loa-cli: Cannot open the file \"" + path + "\" for reading: " + c.cause + ".\n";
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"show", path},
                                               {"convert", path, PathOf("out.sgf")},
                                               {"perft", "1", "--from", path},
                                               {"selfplay", "--from", path}}) {
      const Outcome outcome = Run(args);
      EXPECT_EQ(outcome.status, 1) << args[0];
      EXPECT_EQ(outcome.err, expected) << args[0];
    }
  }
}

}  // namespace
}  // namespace loa::cli
