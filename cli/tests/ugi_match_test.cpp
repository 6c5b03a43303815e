// A tournament runner of its own drives two loa-cli engines through UGI alone, as the
// general match runners do: the whole game in every "position", the clock in every "go".
#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "cli/tests/ugi_process.h"
#include "cli/ugi_fen.h"
#include "engine/connection.h"
#include "engine/legal_moves.h"
#include "engine/start_layouts.h"
#include "record/notation.h"

namespace loa::cli {
namespace {

struct Scored {
  std::optional<Colour> winner;
  int moves = 0;
  std::string problem;  // what went wrong, if anything
};

constexpr int kMoveCap = 200;

std::string PositionCommand(const std::string& start, const std::vector<std::string>& moves) {
  std::string command = "position " + start;
  if (!moves.empty()) command += " moves";
  for (const std::string& move : moves) command += " " + move;
  return command;
}

// The go of the game's turn: the runners' clock words, or a depth or a node count.
std::string GoCommand(int turn) {
  switch (turn % 3) {
    case 0:
      return "go p1time 60000 p2time 60000 p1inc 100 p2inc 100";
    case 1:
      return "go depth 2";
    default:
      return "go movetime 100";
  }
}

// The referee keeps the board; each engine is told the whole game and asked for its
// move, which must be legal; the game ends at a connection or at the move cap.
Scored PlayGame(UgiProcess& white, UgiProcess& black, const Layout& layout) {
  const std::string start =
      layout == NormalLayout ? "startpos" : "fen " + FenOf({layout, Colour::White});
  Position board{};
  SetupPosition(board, layout);
  std::vector<std::string> moves;
  Colour mover = Colour::White;
  Scored scored;
  for (UgiProcess* engine : {&white, &black}) engine->Send("uginewgame");
  while (scored.moves < kMoveCap && !scored.winner) {
    UgiProcess& engine = mover == Colour::White ? white : black;
    engine.Send(PositionCommand(start, moves));
    engine.Send(GoCommand(scored.moves));
    std::vector<std::string> infos;
    const std::string best = engine.ReadUntil("bestmove ", infos);
    for (const std::string& info : infos) {
      if (!info.starts_with("info ")) scored.problem = "not an info line: " + info;
    }
    const std::optional<notation::WrittenMove> written = notation::ReadMove(best.substr(9));
    const std::optional<Move> move =
        written ? FindMove(board, mover, written->from, written->to) : std::nullopt;
    if (!move) {
      scored.problem = "illegal answer '" + best + "' after " + PositionCommand(start, moves);
      return scored;
    }
    Play(board, *move, CaptureValues{0, 0});
    moves.push_back(best.substr(9));
    ++scored.moves;
    scored.winner = WinnerAfterMove(board, mover);
    mover = Opponent(mover);
    if (!scored.winner && LegalMoves(board, mover).empty()) break;
  }
  // Both engines, told the whole game, judge it as the referee does.
  const std::string result = !scored.winner                    ? "response none"
                             : *scored.winner == Colour::White ? "response p1win"
                                                               : "response p2win";
  for (UgiProcess* engine : {&white, &black}) {
    engine->Send(PositionCommand(start, moves));
    engine->Send("query result");
    std::vector<std::string> others;
    const std::string answer = engine->ReadUntil("response ", others);
    if (answer != result && scored.moves < kMoveCap) {
      scored.problem = "the engine says '" + answer + "' for " + result;
    }
    if (!others.empty()) scored.problem = "unexpected line " + others.front();
  }
  return scored;
}

void Introduce(UgiProcess& engine, int level) {
  engine.Send("ugi");
  std::vector<std::string> introduction;
  ASSERT_EQ(engine.ReadUntil("ugiok", introduction), "ugiok");
  ASSERT_FALSE(introduction.empty());
  EXPECT_TRUE(introduction.front().starts_with("id name ")) << introduction.front();
  engine.Send("setoption name threads value 1");
  engine.Send("setoption name level value " + std::to_string(level));
  engine.Send("isready");
  std::vector<std::string> others;
  ASSERT_EQ(engine.ReadUntil("readyok", others), "readyok");
  EXPECT_TRUE(others.empty()) << others.front();
}

TEST(UgiMatch, TwentyGamesBetweenTwoEnginesAreAllScored) {
  // A runner that dies with an engine would take the test with it.
  std::signal(SIGPIPE, SIG_IGN);
  UgiProcess first;
  UgiProcess second;
  ASSERT_TRUE(first.Started() && second.Started());
  Introduce(first, 1);
  Introduce(second, 2);
  int wins[2] = {0, 0};
  int draws = 0;
  for (int game = 0; game < 20; ++game) {
    const Layout& layout = StartLayouts()[static_cast<std::size_t>(game / 2 % 6)].layout;
    const bool firstIsWhite = game % 2 == 0;
    const Scored scored =
        firstIsWhite ? PlayGame(first, second, layout) : PlayGame(second, first, layout);
    ASSERT_EQ(scored.problem, "") << "game " << game + 1;
    if (!scored.winner) {
      ++draws;
    } else {
      ++wins[(*scored.winner == Colour::White) == firstIsWhite ? 0 : 1];
    }
  }
  EXPECT_EQ(wins[0] + wins[1] + draws, 20);
}

}  // namespace
}  // namespace loa::cli
