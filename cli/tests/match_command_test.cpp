#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "cli/engine_process_os.h"
#else
#include <signal.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cli/tests/command_fixture.h"
#include "engine/position.h"
#include "messages/printable.h"
#include "record/sgf.h"
#include "record/system_names.h"

namespace loa::cli {
namespace {

// Double quotes, since the fixture hands every argument to the shell in single quotes.
const std::string kEngine = "\"" LOA_CLI_PATH "\" engine";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // The Windows build writes its lines in text mode.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

int MovesOf(const std::string& gameLine) {
  const std::size_t after = gameLine.find(" after ");
  EXPECT_NE(after, std::string::npos) << gameLine;
  return after == std::string::npos ? -1 : std::stoi(gameLine.substr(after + 7));
}

TEST_F(CommandTest, MatchPlaysTwoLevelsAndWritesEveryGameAsSgf) {
  const std::string level1 = kEngine + " --level 1";
  const std::string level2 = kEngine + " --level 2";
  const Outcome outcome = Run({"match", "--engine1", level1, "--engine2", level2, "--games", "2",
                               "--max-moves", "12", "--out", PathOf("games")});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.err, "");
  const std::vector<std::string> lines = Lines(outcome.out);
  ASSERT_EQ(lines.size(), 5u) << outcome.out;
  EXPECT_EQ(lines[0], "engine1: " + level1);
  EXPECT_EQ(lines[1], "engine2: " + level2);
  EXPECT_TRUE(lines[2].starts_with("game 1 normal, engine1 white: ")) << lines[2];
  EXPECT_TRUE(lines[3].starts_with("game 2 normal, engine2 white: ")) << lines[3];
  int wins1 = -1, wins2 = -1, draws = -1;
  ASSERT_EQ(
      std::sscanf(lines[4].c_str(), "final score after 2 games: engine1 %d, engine2 %d, draws %d",
                  &wins1, &wins2, &draws),
      3)
      << lines[4];
  EXPECT_EQ(wins1 + wins2 + draws, 2);
  EXPECT_NE(lines[3].find("; score " + lines[4].substr(27)), std::string::npos) << lines[3];

  for (int game = 0; game < 2; ++game) {
    const std::string file = "game-00" + std::to_string(game + 1) + ".sgf";
    EXPECT_NE(lines[2 + game].find("(" + file + ")"), std::string::npos) << lines[2 + game];
    const std::string text = ReadBytes(PathOf("games/" + file));
    const sgf::Game read = sgf::ReadSgf(text);
    ASSERT_EQ(read.problem, sgf::Problem::None) << read.message << "\n" << text;
    const int moves = MovesOf(lines[2 + game]);
    EXPECT_GT(moves, 0);
    EXPECT_LE(moves, 12);
    ASSERT_EQ(read.record.positions.size(), static_cast<std::size_t>(moves) + 1) << text;
    EXPECT_EQ(read.record.positions.front(), NormalLayout);
    EXPECT_NE(text.find("PW[" + (game == 0 ? level1 : level2) + "]"), std::string::npos) << text;
  }
}

// Each game file names the engines by their commands, the result as SGF writes it and
// the day it was played.
TEST_F(CommandTest, MatchGameFilesNameThePlayersTheResultAndTheDate) {
  const std::string level1 = kEngine + " --level 1";
  const std::string level2 = kEngine + " --level 2";
  const Outcome outcome = Run({"match", "--engine1", level1, "--engine2", level2, "--games", "2",
                               "--max-moves", "30", "--out", PathOf("games")});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const std::vector<std::string> lines = Lines(outcome.out);
  ASSERT_EQ(lines.size(), 5u) << outcome.out;
  for (int game = 0; game < 2; ++game) {
    const std::string text = ReadBytes(PathOf("games/game-00" + std::to_string(game + 1) + ".sgf"));
    const sgf::Game read = sgf::ReadSgf(text);
    ASSERT_EQ(read.problem, sgf::Problem::None) << read.message;
    ASSERT_EQ(read.record.games.size(), 1u);
    const GameInfo& info = read.record.games[0].info;
    EXPECT_EQ(info.white, game == 0 ? level1 : level2);
    EXPECT_EQ(info.black, game == 0 ? level2 : level1);
    const std::string& line = lines[2 + game];
    const bool drawn = line.find(": draw") != std::string::npos;
    const bool whiteWon =
        line.find(": engine" + std::to_string(game + 1) + " wins") != std::string::npos;
    EXPECT_EQ(info.result, drawn ? "0" : whiteWon ? "W+" : "B+") << line;
    int year = 0, month = 0, day = 0;
    ASSERT_EQ(std::sscanf(info.date.c_str(), "%4d-%2d-%2d", &year, &month, &day), 3) << info.date;
    EXPECT_EQ(info.date.size(), 10u) << info.date;
    EXPECT_GE(year, 2024);
    EXPECT_TRUE(month >= 1 && month <= 12 && day >= 1 && day <= 31) << info.date;
  }
}

// The positions of a match's game file, from the start.
std::vector<Layout> GamePositions(const std::string& path) {
  const sgf::Game read = sgf::ReadSgf(ReadBytes(path));
  EXPECT_EQ(read.problem, sgf::Problem::None) << read.message;
  return read.record.positions;
}

// Both games of a layout begin with the same random moves, a seed's own: level 1 alone
// would play the same game every time.
TEST_F(CommandTest, MatchOpeningsAreSharedByAPairOfGamesAndDrawnFromTheSeed) {
  const std::string level1 = kEngine + " --level 1";
  std::vector<Layout> openings[2];
  for (const int seed : {5, 6}) {
    const std::string out = PathOf("games-" + std::to_string(seed));
    const Outcome outcome =
        Run({"match", "--engine1", level1, "--engine2", level1, "--games", "2", "--max-moves", "4",
             "--opening-plies", "3", "--seed", std::to_string(seed), "--out", out});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::vector<Layout> first = GamePositions(out + "/game-001.sgf");
    const std::vector<Layout> second = GamePositions(out + "/game-002.sgf");
    ASSERT_EQ(first.size(), 5u);
    ASSERT_EQ(second.size(), 5u);
    EXPECT_EQ(std::vector<Layout>(first.begin(), first.begin() + 4),
              std::vector<Layout>(second.begin(), second.begin() + 4));
    openings[seed - 5] = std::vector<Layout>(first.begin(), first.begin() + 4);
  }
  EXPECT_NE(openings[0], openings[1]);
}

// An engine that breaks the protocol in the given way (see hostile_engine.cpp).
std::string Hostile(const std::string& way) {
  return "\"" LOA_HOSTILE_ENGINE_PATH "\" " + way;
}

// What the "escapes" engine sends after its '?', shown as the program shows every word
// from outside: the accented letter is text, the rest is not.
const std::string kEscaped =
    messages::Printable("\x1b]0;title\x07 \xc2\x9b\xff \xc3\xa9 " + std::string(300, 'x'));

// Two engines that move a piece there and back stand at the start for the third time
// after eight moves: the match draws the game then, or plays on to the move cap when told
// to ignore repetitions.
TEST_F(CommandTest, MatchDrawsAtTheThirdRepetitionUnlessToldToIgnoreIt) {
  const struct {
    std::vector<std::string> options;
    std::string end;
  } cases[] = {
      {{}, "draw, the position stood for the third time with the same side to move after 8 moves"},
      {{"--repetition", "draw"},
       "draw, the position stood for the third time with the same side to move after 8 moves"},
      {{"--repetition", "ignore", "--max-moves", "20"}, "draw at the move cap after 20 moves"},
  };
  for (const auto& c : cases) {
    const std::string folder = "games-" + std::to_string(&c - cases);
    std::vector<std::string> args = {
        "match", "--engine1", Hostile("shuffles"), "--engine2", Hostile("shuffles"), "--games",
        "1",     "--out",     PathOf(folder)};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Outcome outcome = Run(args);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::vector<std::string> lines = Lines(outcome.out);
    ASSERT_EQ(lines.size(), 4u) << outcome.out;
    EXPECT_EQ(lines[2], "game 1 normal, engine1 white: " + c.end +
                            " (game-001.sgf); score engine1 0, engine2 0, draws 1");
    EXPECT_NE(ReadBytes(PathOf(folder + "/game-001.sgf")).find("RE[0]"), std::string::npos);
  }
  const Outcome wrong = Run({"match", "--engine1", Hostile("shuffles"), "--engine2",
                             Hostile("shuffles"), "--repetition", "never"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_NE(wrong.err.find("--repetition takes draw or ignore, not 'never'"), std::string::npos)
      << wrong.err;
}

struct ForfeitCase {
  std::string engine;
  std::vector<std::string> options;
  std::string reason;
};

// Whatever engine1 does wrong, the game ends as a forfeit, the match goes on to its final
// score, and the game file records it. engine1 plays white, so it is asked first: the real
// engine is never waited for under the short timeout.
TEST_F(CommandTest, MatchForfeitsAnEngineThatDiesBreaksTheProtocolMovesIllegallyOrIsSilent) {
  const std::string died = "engine1 died or closed its output at 'new normal'";
  const std::string late =
      "engine1 gave no complete answer to 'new normal' within the move timeout";
  const std::vector<ForfeitCase> cases = {
      {"\"" LOA_CLI_PATH "\" no-such-command", {}, died},
      {Hostile("echo"),
       {},
       "engine1 sent '1 new normal', not an answer of the protocol, to 'new normal'"},
      {Hostile("refuses"), {}, "engine1 answered '? not today' to 'new normal'"},
      {Hostile("cheats"), {}, "engine1 played 'h8-h1', not a legal move"},
      {Hostile("escapes"), {}, "engine1 answered '? " + kEscaped + "' to 'new normal'"},
      {Hostile("wrong-id"), {}, "engine1 answered '=2 ' with the wrong id to 'new normal'"},
      // Neither can end by the byte limit: only the timeout ends them.
      {Hostile("silent"), {"--move-timeout", "1"}, late},
      {Hostile("no-closing-line"), {"--move-timeout", "1"}, late},
      // Endless empty lines come faster than any timeout: the byte limit ends them.
      {Hostile("blank-lines"),
       {},
       "engine1 sent more than 1 MiB without completing an answer to 'new normal'"},
  };
  for (const ForfeitCase& forfeit : cases) {
    // A folder of its own for each, since a match replaces no game.
    const std::string folder = "games-" + std::to_string(&forfeit - cases.data());
    std::vector<std::string> args = {
        "match",   "--engine1", forfeit.engine, "--engine2",   kEngine + " --level 1",
        "--games", "1",         "--out",        PathOf(folder)};
    args.insert(args.end(), forfeit.options.begin(), forfeit.options.end());
    const Outcome outcome = Run(args);
    ASSERT_EQ(outcome.status, 0) << forfeit.engine << ": " << outcome.err;
    const std::vector<std::string> lines = Lines(outcome.out);
    ASSERT_EQ(lines.size(), 4u) << outcome.out;
    EXPECT_EQ(lines[2], "game 1 normal, engine1 white: engine2 wins, " + forfeit.reason +
                            " after 0 moves (game-001.sgf); score engine1 0, engine2 1, draws 0");
    EXPECT_EQ(lines[3], "final score after 1 games: engine1 0, engine2 1, draws 0");
    // A forfeit on time is SGF's "T", any other its "F".
    const std::string result = forfeit.reason == late ? "RE[B+T]" : "RE[B+F]";
    EXPECT_NE(ReadBytes(PathOf(folder + "/game-001.sgf")).find(result), std::string::npos);
  }
}

void EndProcess(long pid) {
#ifdef _WIN32
  const HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(pid));
  if (process == nullptr) return;
  TerminateProcess(process, 1);
  CloseHandle(process);
#else
  ::kill(static_cast<pid_t>(pid), SIGKILL);
#endif
}

// Whether the process runs; one that has ended but is not yet reaped does not.
bool IsRunning(long pid) {
#ifdef _WIN32
  const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
  if (process == nullptr) return false;
  const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  CloseHandle(process);
  return running;
#else
  if (::kill(static_cast<pid_t>(pid), 0) != 0) return false;
  const std::string stat = ReadBytes("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t name = stat.rfind(')');
  return name == std::string::npos || stat.substr(name + 2, 1) != "Z";
#endif
}

// What an engine starts ends with its game, even a process that ignores SIGTERM.
TEST_F(CommandTest, MatchEndsWhatAnEngineLeftRunningAfterEachGame) {
  const std::string pidFile = PathOf("child");
  const Outcome outcome =
      Run({"match", "--engine1", kEngine + " --level 1", "--engine2",
           Hostile("leaves-child \"" + pidFile + "\""), "--games", "1", "--out", PathOf("games")});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const std::string written = ReadBytes(pidFile);
  ASSERT_FALSE(written.empty());
  const long child = std::stol(written);
  ASSERT_GT(child, 0);
  EXPECT_FALSE(IsRunning(child));
  if (IsRunning(child)) EndProcess(child);
}

#ifdef _WIN32
// Every word reaches the engine as it was: Windows hands a program one command line,
// which the program splits again by these rules.
TEST(WindowsCommandLineTest, ArgumentsComeBackAsTheyWereGiven) {
  const std::vector<std::vector<std::string>> cases = {
      {"C:\\Program Files\\engine.exe", "plain", "two words", ""},
      {"e.exe", "say \"hi\"", "\\\"", "ends in a backslash\\", "ends in two\\\\"},
      {"e.exe", "C:\\games\\", "a\\\\b", "\\\\server\\share", "tab\there", "\""},
      {"C:\\Spiele\\Gro\u00dfmeister.exe", "\u03a0\u03b1\u03c1\u03c4\u03af\u03b4\u03b1",
       "\u5bf9\u5c40 \U0001F0A1"},
  };
  for (const std::vector<std::string>& words : cases) {
    const std::wstring line = WindowsCommandLine(words);
    int count = 0;
    wchar_t** read = CommandLineToArgvW(line.c_str(), &count);
    ASSERT_NE(read, nullptr);
    std::vector<std::string> back;
    for (int i = 0; i < count; ++i) {
      back.push_back(system_names::Utf8Of(read[i]));
    }
    LocalFree(read);
    EXPECT_EQ(back, words);
  }
}
#else
// SIGINT and SIGTERM to the match, while engine2 keeps it waiting in the second game:
// the engines are ended, and the score of the first game is the final one.
TEST_F(CommandTest, MatchInterruptedEndsItsEnginesAndPrintsTheScoreSoFar) {
  for (const int signal : {SIGINT, SIGTERM}) {
    const std::string marker = PathOf("played-" + std::to_string(signal));
    const std::string engine2 = Hostile("refuses-once \"" + marker + "\"");
    const std::string out = PathOf("games-" + std::to_string(signal));
    int err[2];
    ASSERT_EQ(::pipe(err), 0);
    const pid_t match = ::fork();
    if (match == 0) {
      ::dup2(err[1], STDERR_FILENO);
      if (::freopen(PathOf("stdout").c_str(), "w", stdout) == nullptr) ::_exit(126);
      const std::string engine1 = kEngine + " --level 1";
      ::execl(LOA_CLI_PATH, LOA_CLI_PATH, "match", "--engine1", engine1.c_str(), "--engine2",
              engine2.c_str(), "--games", "3", "--out", out.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(err[1]);
    // engine2 says when it has been asked in the second game and keeps silent.
    std::string said;
    char chunk[256];
    ssize_t got = 0;
    while (said.find('\n', said.find("silent ")) == std::string::npos &&
           (got = ::read(err[0], chunk, sizeof chunk)) > 0) {
      said.append(chunk, static_cast<std::size_t>(got));
    }
    const std::size_t silent = said.find("silent ");
    ASSERT_NE(silent, std::string::npos) << said;
    const long engine = std::stol(said.substr(silent + 7));
    ::kill(match, signal);
    int status = 0;
    ASSERT_EQ(::waitpid(match, &status, 0), match);
    while ((got = ::read(err[0], chunk, sizeof chunk)) > 0) {
      said.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(err[0]);
    ASSERT_TRUE(WIFEXITED(status)) << said;
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    EXPECT_NE(said.find("loa-cli: match interrupted; 1 of 3 games played\n"), std::string::npos)
        << said;
    const std::vector<std::string> lines = Lines(ReadBytes(PathOf("stdout")));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], "final score after 1 games: engine1 1, engine2 0, draws 0");
    EXPECT_FALSE(fs::exists(out + "/game-002.sgf"));
    EXPECT_FALSE(IsRunning(engine));
  }
}
#endif

TEST_F(CommandTest, MatchStopsWhenAnEngineCannotStart) {
  const Outcome outcome =
      Run({"match", "--engine1", kEngine, "--engine2", "/no/such/engine", "--out", PathOf("g")});
  EXPECT_EQ(outcome.status, 1);
  const std::string start = "loa-cli: cannot start engine2 '/no/such/engine': ";
#ifdef _WIN32
  // The reason is the system's own sentence, in the system's language.
  EXPECT_TRUE(outcome.err.starts_with(start) && IsOneErrorLine(outcome.err)) << outcome.err;
#else
  EXPECT_EQ(outcome.err, start + "No such file or directory\n");
#endif
}

// A folder that holds a game the match would write is refused before any engine starts,
// and nothing in it changes; --overwrite replaces what the new match writes.
TEST_F(CommandTest, MatchNeverReplacesAGameFileUnlessToldTo) {
  const std::string level1 = kEngine + " --level 1";
  const std::vector<std::string> match = {
      "match", "--engine1",   level1, "--engine2", level1,         "--games",
      "2",     "--max-moves", "2",    "--out",     PathOf("games")};
  fs::create_directories(PathOf("games"));
  const std::string earlier = WriteFile("games/game-002.sgf", "an earlier match's game");

  const Outcome refused = Run(match);
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  // Lines() reads past the Windows build's text mode.
  EXPECT_EQ(Lines(refused.err),
            std::vector<std::string>{"loa-cli: the folder \"" + PathOf("games") +
                                     "\" already holds game-002.sgf, which the match would "
                                     "replace: give another folder with --out, or --overwrite "
                                     "to replace it"});
  EXPECT_EQ(ReadBytes(earlier), "an earlier match's game");
  EXPECT_FALSE(fs::exists(PathOf("games/game-001.sgf")));

  std::vector<std::string> overwrite = match;
  overwrite.push_back("--overwrite");
  const Outcome replaced = Run(overwrite);
  ASSERT_EQ(replaced.status, 0) << replaced.err;
  EXPECT_EQ(sgf::ReadSgf(ReadBytes(earlier)).problem, sgf::Problem::None);
  EXPECT_EQ(sgf::ReadSgf(ReadBytes(PathOf("games/game-001.sgf"))).problem, sgf::Problem::None);
}

TEST_F(CommandTest, MatchAndEngineUsageErrorsGetOneLineAndStatus2) {
  const std::vector<std::vector<std::string>> cases = {
      {"match"},
      {"match", "--engine1", kEngine},
      {"match", "--engine1", kEngine, "--engine2", "\"open"},
      {"match", "--engine1", kEngine, "--engine2", "  "},
      {"match", "--engine1", kEngine, "--engine2", kEngine, "--games", "0"},
      {"match", "--engine1", kEngine, "--engine2", kEngine, "--max-moves", "x"},
      {"match", "--engine1", kEngine, "--engine2", kEngine, "--move-timeout", "0"},
      {"match", "--engine1", kEngine, "--engine2", kEngine, "--colour", "white"},
      {"match", "--engine1", kEngine, "--engine2", kEngine, "stray"},
      {"engine", "--level", "9"},
      {"engine", "--style", "timid"},
      {"engine", "--speed", "1"},
      {"engine", "stray"},
  };
  ExpectUsageErrors(cases);
}

}  // namespace
}  // namespace loa::cli
