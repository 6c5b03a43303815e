// loa-cli engine over UGI as runners start it: the options they set and the end of
// their input.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "ai/processors.h"
#include "cli/tests/ugi_process.h"

namespace loa::cli {
namespace {

std::vector<std::string> Introduction(UgiProcess& engine) {
  engine.Send("ugi");
  std::vector<std::string> lines;
  engine.ReadUntil("ugiok", lines);
  return lines;
}

// The lines that the commands print before the answer to "isready".
std::vector<std::string> RemarksOn(UgiProcess& engine, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) engine.Send(line);
  engine.Send("isready");
  std::vector<std::string> remarks;
  engine.ReadUntil("readyok", remarks);
  return remarks;
}

TEST(UgiEngine, AnnouncesTheTableSizeTheSolverAndTheProcessorsAsThreads) {
  UgiProcess engine({"engine", "--protocol", "ugi"});
  ASSERT_TRUE(engine.Started());
  const std::vector<std::string> lines = Introduction(engine);
  for (const std::string& option :
       std::vector<std::string>{"option name hash type spin default 64 min 1 max 4096",
                                "option name solver type check default true",
                                "option name threads type spin default " +
                                    std::to_string(AvailableProcessors()) + " min 1 max 1024"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), option), lines.end()) << option;
  }
}

// Each option's good values pass without a word, its bad ones get a remark; more threads
// than processors are taken but remarked on.
TEST(UgiEngine, TakesTheRunnersOptionsAndRemarksOnBadValues) {
  std::signal(SIGPIPE, SIG_IGN);
  UgiProcess engine({"engine", "--protocol", "ugi", "--level", "master"});
  ASSERT_TRUE(engine.Started());
  const std::string tooMany = std::to_string(AvailableProcessors() + 1);
  struct Case {
    std::string line;
    std::string remark;  // the start of the remark; empty for none
  };
  const Case cases[] = {
      {"setoption name hash value 1", ""},
      {"setoption name Hash value 16", ""},
      {"setoption name hash value 0", "info string the hash is a number of MiB from 1 to 4096"},
      {"setoption name hash value 4097", "info string the hash is a number of MiB from 1 to 4096"},
      {"setoption name solver value false", ""},
      {"setoption name Solver value TRUE", ""},
      {"setoption name solver value maybe", "info string the solver is true or false"},
      {"setoption name threads value 1", ""},
      {"setoption name threads value " + tooMany, "info string " + tooMany + " threads take turns"},
      {"setoption name threads value 1025", "info string the threads are a number from 1 to 1024"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> remarks = RemarksOn(engine, {c.line});
    if (c.remark.empty()) {
      EXPECT_TRUE(remarks.empty()) << c.line << ": " << remarks.front();
    } else {
      ASSERT_EQ(remarks.size(), 1u) << c.line;
      EXPECT_TRUE(remarks[0].starts_with(c.remark)) << c.line << ": " << remarks[0];
    }
  }
  // With the options set, the Master still gives a legal move.
  engine.Send("setoption name threads value 1");
  engine.Send("setoption name solver value false");
  engine.Send("position startpos");
  engine.Send("go nodes 2000");
  std::vector<std::string> infos;
  EXPECT_NE(engine.ReadUntil("bestmove ", infos), "bestmove 0000");
}

// A controller that goes away mid-search leaves no engine searching on: at the end of
// its input the engine stops whatever runs and ends.
TEST(UgiEngine, EndsAtTheEndOfItsInputWhateverSearchRuns) {
  std::signal(SIGPIPE, SIG_IGN);
  for (const char* go : {"go movetime 86400000", "go p1time 86400000 p2time 86400000",
                         "go infinite", "go depth 60"}) {
    UgiProcess engine({"engine", "--protocol", "ugi", "--level", "master", "--threads", "1"});
    ASSERT_TRUE(engine.Started());
    engine.Send("position startpos");
    engine.Send(go);
    engine.CloseInput();
    EXPECT_TRUE(engine.ExitedWithin(std::chrono::seconds(10))) << go;
  }
}

}  // namespace
}  // namespace loa::cli
