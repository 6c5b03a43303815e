// Both engine protocols give the verdict of every other way into a game on the same
// boards: a game that cannot begin is refused with the same words, and a game that goes
// on past a win is played on, its winner named as the window names it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/engine_session.h"
#include "cli/tests/command_fixture.h"
#include "cli/ugi_fen.h"
#include "cli/ugi_session.h"
#include "messages/position_messages.h"
#include "record/sgf.h"
#include "testing/impossible_positions.h"

namespace loa::cli {
namespace {

using testing::DoorCase;

std::string ColourWord(Colour colour) {
  return colour == Colour::White ? "white" : "black";
}

class DoorVerdictTest : public CommandTest, public ::testing::WithParamInterface<DoorCase> {};

// The start is loaded from an SGF set-up, and the moves are told with "play".
TEST_P(DoorVerdictTest, EngineProtocolLoadsAndPlaysOnAsEveryDoor) {
  const DoorCase& c = GetParam();
  const std::string path = WriteFile("start.sgf", sgf::FormatSgf({{c.start}, {}, c.sideToMove}));
  EngineSession session;
  const std::string loaded = session.Answer("loadgame " + path);
  if (c.verdict != PositionProblem::None) {
    EXPECT_EQ(loaded, "? The file \"" + path +
                          "\" holds a game that cannot be played: at position 1, " +
                          messages::PositionProblemPhrase(c.verdict) + ".\n\n");
    return;
  }
  ASSERT_EQ(loaded, "= \n\n");
  Colour side = c.sideToMove;
  for (const std::string& move : c.moves) {
    EXPECT_EQ(session.Answer("play " + ColourWord(side) + " " + move), "= \n\n") << move;
    side = Opponent(side);
  }
  EXPECT_EQ(session.Answer("result"), "= " + (c.winner ? ColourWord(*c.winner) : "none") + "\n\n");
}

std::string UgiResult(const std::optional<Colour>& winner) {
  if (!winner) return "response none";
  return *winner == Colour::White ? "response p1win" : "response p2win";
}

TEST_P(DoorVerdictTest, UgiSetsUpAndPlaysOnAsEveryDoor) {
  const DoorCase& c = GetParam();
  Game settings;
  settings.SetThreads(1);
  std::ostringstream out;
  UgiSession session(settings, out);
  std::string position = "position fen " + FenOf({c.start, c.sideToMove}) + " moves";
  for (const std::string& move : c.moves) position += " " + move;
  session.Handle(position);
  session.Handle("query result");
  session.FinishSearch();
  if (c.verdict != PositionProblem::None) {
    EXPECT_EQ(out.str(),
              "info string no game can begin here: " + messages::PositionProblemPhrase(c.verdict) +
                  "; the position stays as it was\nresponse none\n");
    return;
  }
  EXPECT_EQ(out.str(), UgiResult(c.winner) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Doors, DoorVerdictTest, ::testing::ValuesIn(testing::DoorCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace loa::cli
