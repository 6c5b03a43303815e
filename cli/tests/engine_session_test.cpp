#include "cli/engine_session.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/selfplay.h"
#include "cli/tests/command_fixture.h"
#include "engine/start_layouts.h"
#include "play/game.h"
#include "play/search_limits.h"
#include "record/notation.h"

namespace loa::cli {
namespace {

struct Exchange {
  std::string line;
  std::string answer;
};

void ExpectAnswers(EngineSession& session, const std::vector<Exchange>& script) {
  for (const Exchange& exchange : script) {
    EXPECT_EQ(session.Answer(exchange.line), exchange.answer) << exchange.line;
  }
}

TEST(EngineSession, AnswersAScriptedSession) {
  EngineSession session;
  ExpectAnswers(
      session,
      {
          {"protocol_version", "= 2\n\n"},
          {"7 name", "=7 Lines Of Action\n\n"},
          {"known_command genmove", "= true\n\n"},
          {"known_command fly", "= false\n\n"},
          {"12 fly", "?12 unknown command\n\n"},
          {"", ""},
          {"   # only a remark", ""},
          {"3", "?3 no command\n\n"},
          {"new normal", "= \n\n"},
          {"\tset   level 2  # the computer's level\r", "= \n\n"},
          {"legal white",
           "= b1-b3 b1-d3 b1-h1 b8-b6 b8-d6 b8-h8 c1-c3 c1-e3 c1xa3 c8-c6 c8-e6 c8xa6 d1-b3 "
           "d1-d3 d1-f3 d8-b6 d8-d6 d8-f6 e1-c3 e1-e3 e1-g3 e8-c6 e8-e6 e8-g6 f1-d3 f1-f3 f1xh3 "
           "f8-d6 f8-f6 f8xh6 g1-a1 g1-e3 g1-g3 g8-a8 g8-e6 g8-g6\n\n"},
          {"20 play white b1-d3", "=20 \n\n"},
          {"21 play white d3-d5", "?21 white is not to move\n\n"},
          {"play black h7-h5", "? illegal move\n\n"},
          {"play black h7", "? unreadable move 'h7'\n\n"},
          {"play red h7-f7", "? unknown colour 'red'\n\n"},
          {"play black", "? usage: play white|black MOVE\n\n"},
          {"play black h7-f7", "= \n\n"},
          {"showboard",
           "= white to move\n"
           "8 . W W W W W W .\n"
           "7 B . . . . B . .\n"
           "6 B . . . . . . B\n"
           "5 B . . . . . . B\n"
           "4 B . . . . . . B\n"
           "3 B . . W . . . B\n"
           "2 B . . . . . . B\n"
           "1 . . W W W W W .\n"
           "  a b c d e f g h\n\n"},
          {"result", "= none\n\n"},
          {"undo", "= \n\n"},
          {"undo", "= \n\n"},
          {"undo", "? the game is at its start\n\n"},
          {"set level 0", "? the level is a number from 1 to 6 or master, not '0'\n\n"},
          {"set style timid", "? unknown style 'timid'\n\n"},
          {"set threads 4", "= \n\n"},
          {"set speed 4", "? unknown setting 'speed'\n\n"},
          {"new square", "? unknown layout 'square'\n\n"},
          {"genmove", "? usage: genmove white|black\n\n"},
          {"genmove black", "? black is not to move\n\n"},
          {"loadgame game.pgn", "? name the file .loa, .sgf or .txt\n\n"},
          {"savegame", "? usage: savegame FILE\n\n"},
          {"5 quit", "=5 \n\n"},
      });
  EXPECT_TRUE(session.Finished());
  EXPECT_EQ(session.Threads(), 4);
}

// GTP reads a colour in any case, written out or as its first letter.
TEST(EngineSession, ReadsColoursAsGtpDoes) {
  EngineSession session;
  const std::string white = session.Answer("legal white");
  const std::string black = session.Answer("legal black");
  ASSERT_NE(white, black);
  for (const char* name : {"w", "W", "White", "WHITE", "wHiTe"}) {
    EXPECT_EQ(session.Answer(std::string("legal ") + name), white) << name;
  }
  for (const char* name : {"b", "B", "Black", "BLACK"}) {
    EXPECT_EQ(session.Answer(std::string("legal ") + name), black) << name;
  }
  for (const char* name : {"wh", "whites", "bl", "x", "1"}) {
    EXPECT_EQ(session.Answer(std::string("legal ") + name),
              "? unknown colour '" + std::string(name) + "'\n\n");
  }
  ExpectAnswers(session, {{"play W b1-d3", "= \n\n"},
                          {"genmove WHITE", "? white is not to move\n\n"},
                          {"play b h7-f7", "= \n\n"}});
}

// GTP removes control characters from a line, but for the tab, which separates words.
TEST(EngineSession, RemovesControlCharactersAsGtpDoes) {
  EngineSession session;
  ExpectAnswers(session, {
                             {"na\x01me", "= Lines Of Action\n\n"},
                             {"\x7f"
                              "4\tna\rme\x1b\r",
                              "=4 Lines Of Action\n\n"},
                             {"known_command\tname", "= true\n\n"},
                             {"\x02\x03", ""},
                         });
}

// Everything an observer can ask about the game, to show that an error changed nothing.
std::string StateOf(EngineSession& session) {
  const Game& game = session.GetGame();
  return session.Answer("showboard") + session.Answer("legal white") +
         session.Answer("legal black") + session.Answer("result") +
         std::to_string(game.Settings().level) + std::string(game.Settings().style->name) +
         std::to_string(game.Settings().isHuman[0]) + std::to_string(game.Settings().isHuman[1]) +
         std::to_string(game.Record().CursorPlace()) + "/" +
         std::to_string(game.Record().LastPlace());
}

TEST(EngineSession, ErrorsChangeNothing) {
  EngineSession session;
  ASSERT_EQ(session.Answer("new corner"), "= \n\n");
  ASSERT_TRUE(session.Answer("genmove white").starts_with("= "));
  const std::string blackMove = session.Answer("legal black").substr(2, 5);
  ASSERT_EQ(session.Answer("play black " + blackMove), "= \n\n");
  const std::string before = StateOf(session);
  const char* const errors[] = {
      "genmove black",
      "play black b2-c3",
      "play white a8-a5",
      "play white a1-b1",
      "play white zz-a1",
      "play white a3-a4 a5",
      "new",
      "new squares",
      "set level 7",
      "set level two",
      "set style",
      "set threads 0",
      "set colour white",
      "legal green",
      "known_command",
      "loadgame none.sgf",
      "loadgame x.gif",
      "savegame /no/folder/x.sgf",
      "savegame x.pgn",
      "quit now",
      "boardsize 19",
      "boardsize x",
      "komi x",
      "komi",
      "fly to the moon",
      "42",
  };
  for (const char* line : errors) {
    const std::string answer = session.Answer(line);
    EXPECT_TRUE(answer.starts_with("?")) << line << ": " << answer;
    EXPECT_EQ(StateOf(session), before) << line;
  }
  EXPECT_FALSE(session.Finished());
}

// The window with white set to the computer at level 3: one click lays the style on and
// lets the computer choose with the game's generator, as it has been since the start.
Move WindowsFirstMove() {
  Game game;
  game.SetHuman(Colour::White, false);
  game.SetLevel(3);
  game.ApplyPlayStyle();
  ComputerPlayers players;
  SilentComputerPlayerView view;
  const std::optional<Move> move = players.Plan(game, LimitsOf(game.Settings()), view).move;
  EXPECT_TRUE(move);
  return move.value_or(Move{});
}

TEST(EngineSession, GenmoveAnswersTheWindowsFirstMove) {
  EngineSession session;
  ExpectAnswers(session, {{"new normal", "= \n\n"}, {"set level 3", "= \n\n"}});
  EXPECT_EQ(session.Answer("1 genmove white"),
            "=1 " + notation::MoveText(WindowsFirstMove()) + "\n\n");
  EXPECT_EQ(notation::MoveText(WindowsFirstMove()), "c8-c6");
}

std::string NotationOf(const ClickReport& click) {
  return click.move ? notation::MoveText(*click.move) : "";
}

// Asking for both colours' moves is the window with both colours played by the
// computer: move for move the game of loa-cli selfplay, up to the win.
TEST(EngineSession, GenmoveForBothColoursPlaysTheSelfplayGame) {
  for (const char* layout : {"normal", "corner", "fast-normal"}) {
    for (const char* style : {"normal", "aggressor"}) {
      SelfplaySettings settings;
      settings.newGame = FindStartLayout(layout);
      settings.style = FindPlayStyle(style);
      settings.levels[0] = settings.levels[1] = 2;
      Selfplay selfplay(settings);
      EngineSession session;
      ExpectAnswers(session, {{std::string("new ") + layout, "= \n\n"},
                              {"set level 2", "= \n\n"},
                              {std::string("set style ") + style, "= \n\n"}});
      for (int move = 0; move < 30; ++move) {
        const std::string command = move % 2 == 0 ? "genmove white" : "genmove black";
        if (WinnerOf(session.GetGame())) {
          EXPECT_EQ(session.Answer(command), "? the game is over\n\n") << layout << " " << style;
          break;
        }
        const ClickReport click = selfplay.PlayClick();
        ASSERT_EQ(session.Answer(command), "= " + NotationOf(click) + "\n\n")
            << layout << " " << style << " move " << move + 1;
      }
    }
  }
}

// On one thread with a node limit the Master level is repeatable: two sessions play the
// same game, move for move; its settings are refused as the others are, and the six
// levels play as before once one of them is set again.
TEST(EngineSession, TheMasterLevelWithANodeLimitPlaysTheSameMovesTwice) {
  std::vector<std::string> games[2];
  for (std::vector<std::string>& answers : games) {
    EngineSession session;
    ExpectAnswers(session, {{"set level master", "= \n\n"},
                            {"set threads 1", "= \n\n"},
                            {"set movetime 600000", "= \n\n"},
                            {"set nodes 20000", "= \n\n"}});
    for (int move = 0; move < 4; ++move) {
      const std::string colour = move % 2 == 0 ? "white" : "black";
      const std::string legal = session.Answer("legal " + colour);
      const std::string answer = session.Answer("genmove " + colour);
      ASSERT_TRUE(answer.starts_with("= ")) << answer;
      const std::string played = answer.substr(2, answer.size() - 4);
      EXPECT_NE(legal.find(played), std::string::npos) << played;
      answers.push_back(played);
    }
  }
  EXPECT_EQ(games[0], games[1]);

  EngineSession session;
  ExpectAnswers(
      session,
      {{"set level mastr", "? the level is a number from 1 to 6 or master, not 'mastr'\n\n"},
       {"set movetime 0",
        "? the move time is a number of milliseconds from 1 to 86400000, not '0'\n\n"},
       {"set nodes -1", "? the node limit is a whole number, 0 for none, not '-1'\n\n"},
       {"set level master", "= \n\n"},
       {"set level 3", "= \n\n"}});
  EXPECT_FALSE(session.GetGame().Settings().master.inForce);
  EXPECT_EQ(session.Answer("genmove white"),
            "= " + notation::MoveText(WindowsFirstMove()) + "\n\n");
}

// The Master player, its table and its threads are made when the level or the threads
// are set, not at the first move, and a new game keeps the same player.
TEST(EngineSession, TheMastersPlayerIsMadeWhenItsLevelIsSet) {
  EngineSession session;
  ExpectAnswers(session, {{"set threads 3", "= \n\n"}});
  EXPECT_EQ(session.Players().Master(), nullptr);
  ExpectAnswers(session, {{"set level master", "= \n\n"}});
  const MasterPlayer* master = session.Players().Master();
  ASSERT_NE(master, nullptr);
  EXPECT_EQ(master->Search().Threads(), 3);
  ExpectAnswers(session, {{"set threads 2", "= \n\n"}});
  EXPECT_EQ(master->Search().Threads(), 2);
  ExpectAnswers(session, {{"set nodes 5000", "= \n\n"}, {"clear_board", "= \n\n"}});
  ASSERT_TRUE(session.Answer("genmove white").starts_with("= "));
  EXPECT_EQ(session.Players().Master(), master);
  EXPECT_EQ(master->Search().Threads(), 2);
}

// A node limit alone must not read the clock, or a busy machine would change the move:
// the limits of the settings have no time until one is given.
TEST(EngineSession, ANodeLimitAloneHasNoTime) {
  EngineSession session;
  ExpectAnswers(session, {{"set level master", "= \n\n"}, {"set nodes 300000", "= \n\n"}});
  SearchLimits limits = LimitsOf(session.GetGame().Settings());
  EXPECT_EQ(limits.nodes, 300000u);
  EXPECT_EQ(limits.moveTime.count(), 0);
  EXPECT_FALSE(limits.clock);
  EXPECT_EQ(MasterSearchLimits(limits).time.count(), 0);

  ExpectAnswers(session, {{"set movetime 500", "= \n\n"}});
  limits = LimitsOf(session.GetGame().Settings());
  EXPECT_EQ(limits.moveTime.count(), 500);
  EXPECT_EQ(limits.nodes, 300000u);

  ExpectAnswers(session, {{"set nodes 0", "= \n\n"}});
  EXPECT_EQ(LimitsOf(session.GetGame().Settings()).moveTime.count(), 500);
  EngineSession fresh;
  ExpectAnswers(fresh, {{"set level master", "= \n\n"}});
  EXPECT_EQ(LimitsOf(fresh.GetGame().Settings()).moveTime.count(), 1000);
}

// "set strength" holds the Master's strength for its limits; the Master at a weaker
// strength plays legal moves.
TEST(EngineSession, SetsTheMastersStrength) {
  EngineSession session;
  EXPECT_EQ(LimitsOf(session.GetGame().Settings()).strength, 10);
  const char* const refused[] = {"0", "11", "x", "-3"};
  for (const char* value : refused) {
    EXPECT_EQ(session.Answer(std::string("set strength ") + value),
              std::string("? the strength is a number from 1 to 10, not '") + value + "'\n\n");
  }
  EXPECT_EQ(session.GetGame().Settings().master.strength, 10);
  ExpectAnswers(
      session,
      {{"set level master", "= \n\n"}, {"set threads 1", "= \n\n"}, {"set strength 2", "= \n\n"}});
  EXPECT_EQ(LimitsOf(session.GetGame().Settings()).strength, 2);
  const std::string legal = session.Answer("legal white");
  const std::string answer = session.Answer("genmove white");
  ASSERT_TRUE(answer.starts_with("= ")) << answer;
  EXPECT_NE(legal.find(answer.substr(2, answer.size() - 4)), std::string::npos) << answer;
}

class EngineFiles : public CommandTest {};

TEST_F(EngineFiles, SavedGamesLoadBackAndUndoToTheirStart) {
  for (const char* name : {"game.sgf", "game.loa"}) {
    EngineSession played;
    for (const char* line :
         {"new fast-normal", "set level 1", "genmove white", "genmove black", "genmove white"}) {
      ASSERT_TRUE(played.Answer(line).starts_with("= ")) << line;
    }
    ASSERT_EQ(played.Answer("savegame " + PathOf(name)), "= \n\n");

    EngineSession loaded;
    ASSERT_TRUE(loaded.Answer("genmove white").starts_with("= "));
    ASSERT_EQ(loaded.Answer("loadgame " + PathOf(name)), "= \n\n") << name;
    EXPECT_EQ(loaded.Answer("showboard"), played.Answer("showboard")) << name;
    for (int undo = 0; undo < 3; ++undo) EXPECT_EQ(loaded.Answer("undo"), "= \n\n") << name;
    EXPECT_EQ(loaded.Answer("undo"), "? the game is at its start\n\n") << name;
    EngineSession fresh;
    ASSERT_EQ(fresh.Answer("new fast-normal"), "= \n\n");
    EXPECT_EQ(loaded.Answer("showboard"), fresh.Answer("showboard")) << name;
  }
}

TEST_F(EngineFiles, LoadsAPositionSetUpInSgfWithTheSideToMove) {
  const std::string path =
      WriteFile("setup.sgf", "(;GM[9]SU[Custom]AB[a1][a3]AW[h8][h7][c3]PL[B])");
  EngineSession session;
  ASSERT_EQ(session.Answer("loadgame " + PathOf("setup.sgf")), "= \n\n");
  EXPECT_TRUE(session.Answer("showboard").starts_with("= black to move\n")) << path;
  EXPECT_EQ(session.Answer("legal black"), "= a1-b1 a3-a5 a3-b2 a3-b4 a3xc3\n\n");
  EXPECT_EQ(session.Answer("play white h8-h6"), "? white is not to move\n\n");
}

// Both colours connected after a move: the mover has won, as in the window. White
// joins a7 and b6 by capturing black's lone piece, which joins black's other two.
TEST_F(EngineFiles, ResultNamesTheConnectedColourTheMoverFirst) {
  WriteFile("joined.sgf", "(;GM[9]SU[Custom]AW[a7][d8]AB[b6][h1][h2]PL[W])");
  EngineSession session;
  ExpectAnswers(session, {
                             {"result", "= none\n\n"},
                             {"loadgame " + PathOf("joined.sgf"), "= \n\n"},
                             {"result", "= none\n\n"},
                             {"play white d8xb6", "= \n\n"},
                             {"result", "= white\n\n"},
                             {"undo", "= \n\n"},
                             {"result", "= none\n\n"},
                         });
}

// A won game gives no computer move, but a move told to it goes on past the win, as the
// window lets a game go on; the winner is named again after each move.
TEST_F(EngineFiles, AWonGameGivesNoMoveButTakesOne) {
  WriteFile("joined.sgf", "(;GM[9]SU[Custom]AW[a7][d8]AB[b6][h1][h2]PL[W])");
  EngineSession session;
  ExpectAnswers(session, {
                             {"loadgame " + PathOf("joined.sgf"), "= \n\n"},
                             {"play white d8xb6", "= \n\n"},
                             {"result", "= white\n\n"},
                             {"genmove black", "? the game is over\n\n"},
                             {"genmove white", "? white is not to move\n\n"},
                             {"play black h2-h4", "= \n\n"},
                             {"result", "= white\n\n"},
                             {"genmove white", "? the game is over\n\n"},
                         });
}

TEST(EngineSession, ServesLinesUntilQuit) {
  EngineSession session;
  std::istringstream in("1 protocol_version\n\n2 quit\n3 name\n");
  std::ostringstream out;
  Serve(session, in, out);
  EXPECT_EQ(out.str(), "=1 2\n\n=2 \n\n");
}

}  // namespace
}  // namespace loa::cli
