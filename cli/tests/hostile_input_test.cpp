// What loa-cli does with input made to harm it: values that would forge answers of the
// engine protocol or drive the terminal, lines and files that would fill the memory,
// and save targets that are not files to replace.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "cli/engine_session.h"
#include "cli/protocol_line.h"
#include "cli/tests/command_fixture.h"
#include "messages/printable.h"

namespace loa::cli {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// The answers of the engine protocol in the output, each ended by an empty line.
std::vector<std::string> AnswerBlocks(const std::string& out) {
  std::vector<std::string> blocks;
  for (std::size_t at = 0; at < out.size();) {
    const std::size_t end = out.find("\n\n", at);
    if (end == std::string::npos) {
      blocks.push_back(out.substr(at));
      break;
    }
    blocks.push_back(out.substr(at, end - at));
    at = end + 2;
  }
  return blocks;
}

bool HoldsControlCharacters(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < ' ' && c != '\n') || byte == 127;
  });
}

std::string Served(const std::string& input) {
  EngineSession session;
  std::istringstream in(input);
  std::ostringstream out;
  Serve(session, in, out);
  return out.str();
}

class HostileInputTest : public CommandTest {
 protected:
  // Runs the shell command line with loa-cli as $LOA, its output kept as Run keeps it.
  Outcome RunShell(const std::string& script) const {
    const std::string command = "LOA='" LOA_CLI_PATH "'; " + script + " >'" + PathOf("stdout") +
                                "' 2>'" + PathOf("stderr") + "'";
    const int raw = std::system(command.c_str());
    const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return Outcome{status, ReadBytes(PathOf("stdout")), ReadBytes(PathOf("stderr"))};
  }
};

// Each file's values are quoted in the message that refuses it; none of them may end
// the answer early or reach the terminal as a control sequence.
TEST_F(HostileInputTest, ValuesFromAFileNeverForgeAnswersNorReachTheTerminal) {
  const std::vector<std::string> files = {
      "(;GM[1\n\n= fake answer\n\n]SZ[8])",
      "(;GM[9]SZ[\r\n\r\n= c8-c6\r\n\r\n])",
      "(;GM[9]SU[\x1B]0;owned\x07\x1B[2J])",
      "(;GM[9]SU[Standard];W[c8-c6\n\n=])",
      "(;GM[9]AB[\x9B"
      "31m])",
      std::string("(;GM[9]AW[a\0b])", 16),
      "(;GM[" + std::string(100000, 'x') + "\n\n= long\n\n])",
  };
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string path = WriteFile("hostile" + std::to_string(i) + ".sgf", files[i]);
    const std::string out = Served("loadgame " + path + "\nname\n");
    const std::vector<std::string> blocks = AnswerBlocks(out);
    ASSERT_EQ(blocks.size(), 2u) << out;
    EXPECT_TRUE(blocks[0].starts_with("? The file \"" + path + "\" is not a Lines of Action"))
        << blocks[0];
    EXPECT_EQ(blocks[0].find('\n'), std::string::npos) << blocks[0];
    EXPECT_LT(blocks[0].size(), 1000u);
    EXPECT_EQ(blocks[1], "= Lines Of Action");

    const Outcome shown = Run({"show", path});
    EXPECT_EQ(shown.status, 1) << i;
    EXPECT_TRUE(IsOneErrorLine(shown.err)) << shown.err;
    EXPECT_FALSE(HoldsControlCharacters(shown.err)) << shown.err;
    const Outcome converted = Run({"convert", path, PathOf("out.loa")});
    EXPECT_EQ(converted.status, 1) << i;
    EXPECT_EQ(converted.err, shown.err);
  }
}

TEST_F(HostileInputTest, WordsOfACommandAreQuotedAsPrintableText) {
  const std::string out = Served("1 new \x1B[2J" + std::string(10000, 'x') +
                                 "\n2 set style \x9B"
                                 "1m\n");
  const std::vector<std::string> blocks = AnswerBlocks(out);
  ASSERT_EQ(blocks.size(), 2u) << out;
  EXPECT_TRUE(blocks[0].starts_with("?1 unknown layout '[2Jxxx")) << blocks[0];
  EXPECT_TRUE(blocks[0].ends_with("xxx...'")) << blocks[0];
  EXPECT_LT(blocks[0].size(), 1000u);
  EXPECT_EQ(blocks[1], "?2 unknown style '\\x9B1m'");
}

// Both protocols of the running program quote a word of an unknown command or value as
// printable text: a byte that is not UTF-8 or a control character is written as an escape.
TEST_F(HostileInputTest, BothProtocolsQuoteUnknownWordsAsPrintableText) {
  const struct {
    const char* script;
    const char* answer;
  } cases[] = {
      {"printf 'fly\\377\\nset style \\033[2J\\377\\n' | \"$LOA\" engine",
       "? unknown command\n\n? unknown style '[2J\\xFF'\n\n"},
      {"printf 'fly\\033[2J\\377\\n' | \"$LOA\" engine --protocol ugi",
       "info string unknown command 'fly[2J\\xFF'\n"},
      {"printf 'position startpos moves c1-c3\\377\\n' | \"$LOA\" engine --protocol ugi",
       "info string unreadable move 'c1-c3\\xFF'; the position stays as it was\n"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = RunShell(c.script);
    EXPECT_EQ(outcome.status, 0) << c.script << ": " << outcome.err;
    EXPECT_EQ(outcome.out, c.answer) << c.script;
  }
}
// The line is read to its end whatever its length, and only its first part is kept.
TEST_F(HostileInputTest, ALineTooLongIsAnsweredAndSkipped) {
  const std::string tooLong(kMaxLineBytes + 1, 'x');
  EXPECT_EQ(Served("12 new " + tooLong + "\n13 name\n" + tooLong),
            "?12 line too long\n\n=13 Lines Of Action\n\n? line too long\n\n");
  EXPECT_EQ(Served("new " + std::string(kMaxLineBytes - 4, 'x') + "\nname\n"),
            "? unknown layout '" + std::string(messages::kShownBytes, 'x') + "...'\n\n" +
                "= Lines Of Action\n\n");
}

// A line of 64 MB under a limit of 40 MB on the address space: holding it whole would
// need more memory than there is.
TEST_F(HostileInputTest, ALineTooLongNeverFillsTheMemory) {
  if (kAddressSanitizer) GTEST_SKIP() << "needs allocations that can fail";
  const Outcome outcome = RunShell(
      "{ printf '1 new '; head -c 64000000 /dev/zero | tr '\\0' x; printf '\\n2 name\\n'; } | "
      "(ulimit -v 40000; exec \"$LOA\" engine)");
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.out, "?1 line too long\n\n=2 Lines Of Action\n\n");

  const Outcome ugi = RunShell(
      "{ printf 'ugi\\n'; head -c 64000000 /dev/zero | tr '\\0' x; printf '\\nisready\\nquit\\n'; "
      "} | "
      "(ulimit -v 40000; exec \"$LOA\" engine)");
  EXPECT_EQ(ugi.status, 0) << ugi.err;
  EXPECT_TRUE(ugi.out.ends_with("ugiok\nreadyok\n")) << ugi.out;
}

// Reading this file fits in 200 MB, writing it out again does not.
TEST_F(HostileInputTest, RunningOutOfMemoryIsAMessageAndStatus1) {
  if (kAddressSanitizer) GTEST_SKIP() << "needs allocations that can fail";
  std::string rows;
  for (int row = 0; row < 8; ++row) rows += std::string(NormalLayout.data() + row * 8, 8) + " ";
  std::ofstream file(PathOf("big.loa"), std::ios::binary);
  for (int position = 0; position < 900000; ++position) file << rows;
  file.close();
  const Outcome outcome = RunShell("ulimit -v 200000; \"$LOA\" convert '" + PathOf("big.loa") +
                                   "' '" + PathOf("out.loa") + "'");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, "loa-cli: not enough memory\n");
  EXPECT_FALSE(fs::exists(PathOf("out.loa")));
}

// What stands at the target and what the refusal says.
struct TargetCase {
  const char* name;
  const char* reason;
};

class SaveTargetRefusalTest : public HostileInputTest,
                              public ::testing::WithParamInterface<TargetCase> {
 protected:
  // Makes what the case names at the path; false where this user may not make it.
  bool MakeTarget(const std::string& path) const {
    const std::string kind = GetParam().name;
    if (kind == "Fifo") return ::mkfifo(path.c_str(), 0644) == 0;
    if (kind == "LinkToFifo") {
      fs::create_symlink(PathOf("fifo"), path);
      return ::mkfifo(PathOf("fifo").c_str(), 0644) == 0;
    }
    if (kind == "Device") return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (kind == "Folder") return fs::create_directory(path);
    std::ofstream(path) << "the old game";
    fs::permissions(path, fs::perms(0444));
    return true;
  }

  void ExpectUntouched(const std::string& path) const {
    const std::string kind = GetParam().name;
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    if (kind == "Fifo" || kind == "LinkToFifo") {
      EXPECT_TRUE(S_ISFIFO(status.st_mode));
    } else if (kind == "Device") {
      EXPECT_TRUE(S_ISCHR(status.st_mode));
    } else if (kind == "Folder") {
      EXPECT_TRUE(S_ISDIR(status.st_mode));
    } else {
      EXPECT_EQ(ReadBytes(path), "the old game");
    }
  }
};

TEST_P(SaveTargetRefusalTest, ConvertAndSavegameRefuseAndLeaveIt) {
  const std::string target = PathOf("target.sgf");
  if (!MakeTarget(target)) GTEST_SKIP() << "this user cannot make a " << GetParam().name;
  const std::string in = WriteFile("game.loa", GameFileOf({NormalLayout}));
  const Outcome converted = Run({"convert", in, target});
  EXPECT_EQ(converted.status, 1);
  EXPECT_EQ(converted.err, "loa-cli: Cannot save the game to the file \"" + target +
                               "\": " + GetParam().reason + "\n");
  ExpectUntouched(target);

  EngineSession session;
  EXPECT_EQ(session.Answer("savegame " + target),
            "? Cannot save the game to the file \"" + target + "\": " + GetParam().reason + "\n\n");
  ExpectUntouched(target);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_)) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_TRUE(std::none_of(names.begin(), names.end(),
                           [](const std::string& name) { return name.starts_with(".loa"); }));
}

// A save that the system refuses says why in the system's own words, whichever command
// saves. Both causes fail for the superuser too.
TEST_F(HostileInputTest, AFailedSaveNamesTheSystemsCause) {
  std::ofstream(PathOf("plain")) << "a file, not a folder";
  const std::string in = WriteFile("game.loa", GameFileOf({NormalLayout}));
  const std::vector<std::pair<std::string, int>> targets = {
      {PathOf("no such folder/out.sgf"), ENOENT}, {PathOf("plain/out.txt"), ENOTDIR}};
  for (const auto& [target, error] : targets) {
    const std::string problem = "Cannot save the game to the file \"" + target +
                                "\": " + std::generic_category().message(error) + ".";
    const Outcome converted = Run({"convert", in, target});
    EXPECT_EQ(converted.status, 1);
    EXPECT_EQ(converted.err, "loa-cli: " + problem + "\n");
    EngineSession session;
    EXPECT_EQ(session.Answer("savegame " + target), "? " + problem + "\n\n");
    const Outcome played = Run({"selfplay", "--moves", "1", "--out", target});
    EXPECT_EQ(played.status, 1);
    EXPECT_NE(played.err.find("loa-cli: " + problem + "\n"), std::string::npos) << played.err;
  }
}

constexpr const char* kNotRegular = "it is not a regular file, and it was left as it is.";

INSTANTIATE_TEST_SUITE_P(Targets, SaveTargetRefusalTest,
                         ::testing::Values(TargetCase{"Fifo", kNotRegular},
                                           TargetCase{"LinkToFifo", kNotRegular},
                                           TargetCase{"Device", kNotRegular},
                                           TargetCase{"Folder", kNotRegular},
                                           TargetCase{"ReadOnly", "it is read-only."}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace loa::cli
