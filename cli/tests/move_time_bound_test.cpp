// Fresh engines on their move time: tournament managers allow a move 25 ms over its time,
// and the first move of an engine, which once paid for making the Master's table and
// threads, is the one to watch.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <utility>
#include <vector>

#include "cli/tests/ugi_process.h"

namespace loa::cli {
namespace {

constexpr int kMoveTimeMs = 50;
constexpr int kMarginMs = 25;
constexpr int kEngines = 3;
constexpr int kMovesEach = 4;

struct Protocol {
  std::vector<std::string> args;
  // What a runner sends before the game, each line with the start of the answer it
  // waits for (none for an empty one).
  std::vector<std::pair<std::string, std::string>> greeting;
  std::string ask;     // the request for a move, the game's moves after it
  std::string answer;  // how the line with the move starts
};

std::string PositionLine(const std::vector<std::string>& moves) {
  std::string line = "position startpos";
  if (!moves.empty()) line += " moves";
  for (const std::string& move : moves) line += " " + move;
  return line;
}

// The milliseconds of each of the engine's moves in a game against itself, counted from
// the request to the answer.
std::vector<double> MoveTimes(const Protocol& protocol) {
  UgiProcess engine(protocol.args);
  std::vector<std::string> lines;
  for (const auto& [line, answer] : protocol.greeting) {
    engine.Send(line);
    if (!answer.empty()) engine.ReadUntil(answer, lines);
  }
  const bool ugi = protocol.answer == "bestmove ";
  std::vector<std::string> moves;
  std::vector<double> times;
  for (int move = 0; move < kMovesEach; ++move) {
    if (ugi) engine.Send(PositionLine(moves));
    const std::string colour = move % 2 == 0 ? " white" : " black";
    const auto asked = std::chrono::steady_clock::now();
    engine.Send(ugi ? protocol.ask : protocol.ask + colour);
    const std::string answer = engine.ReadUntil(protocol.answer, lines);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - asked;
    times.push_back(took.count());
    moves.push_back(answer.substr(protocol.answer.size()));
  }
  return times;
}

// No move of a fresh engine over its time by more than the managers' margin, whether a
// runner speaks UGI or the engine protocol that loa-cli match speaks.
TEST(MoveTimeBound, NoMoveOfAFreshEngineRunsOverItsTimeByMoreThanTheMargin) {
  std::signal(SIGPIPE, SIG_IGN);
  const std::string time = std::to_string(kMoveTimeMs);
  const Protocol protocols[] = {
      {{"engine", "--protocol", "ugi", "--level", "master", "--threads", "1"},
       {{"ugi", "ugiok"}, {"isready", "readyok"}, {"uginewgame", ""}},
       "go movetime " + time,
       "bestmove "},
      {{"engine", "--protocol", "ugi", "--level", "master", "--threads", "2"},
       {{"ugi", "ugiok"}, {"isready", "readyok"}, {"uginewgame", ""}},
       "go movetime " + time,
       "bestmove "},
      {{"engine", "--level", "master", "--movetime", time, "--threads", "1"},
       {{"protocol_version", "="}},
       "genmove",
       "= "},
      {{"engine", "--level", "master", "--movetime", time, "--threads", "2"},
       {{"protocol_version", "="}},
       "genmove",
       "= "},
  };
  for (const Protocol& protocol : protocols) {
    std::string over;
    for (int engine = 0; engine < kEngines; ++engine) {
      const std::vector<double> times = MoveTimes(protocol);
      for (std::size_t move = 0; move < times.size(); ++move) {
        if (times[move] > kMoveTimeMs + kMarginMs) {
          over += " move " + std::to_string(move + 1) + ": " + std::to_string(times[move]) + " ms";
        }
      }
    }
    EXPECT_EQ(over, "") << protocol.args.back() << " threads, " << protocol.ask;
  }
}

}  // namespace
}  // namespace loa::cli
