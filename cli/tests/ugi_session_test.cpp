#include "cli/ugi_session.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/legal_moves.h"
#include "cli/ugi_fen.h"
#include "engine/connection.h"
#include "engine/legal_moves.h"
#include "engine/start_layouts.h"
#include "play/game.h"
#include "play/search_limits.h"
#include "record/notation.h"

namespace loa::cli {
namespace {

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A session on one thread's terms: each call feeds lines and returns what they printed
// once any search they started has ended.
class Ugi {
 public:
  std::vector<std::string> Send(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) session_.Handle(line);
    session_.FinishSearch();
    std::vector<std::string> printed = LinesOf(out_.str());
    out_.str("");
    return printed;
  }
  bool Finished() const { return session_.Finished(); }
  const UgiSession& Session() const { return session_; }

 private:
  struct OneThread {
    OneThread() { game.SetThreads(1); }
    Game game;
  };
  OneThread settings_;
  std::ostringstream out_;
  UgiSession session_{settings_.game, out_};
};

std::vector<std::string> LegalMoveTexts(const Layout& layout, Colour colour) {
  Position position{};
  SetupPosition(position, layout);
  std::vector<std::string> texts;
  for (const Move& move : SortedLegalMoves(position, colour)) {
    texts.push_back(notation::MoveText(move));
  }
  return texts;
}

Layout AfterMove(Layout layout, std::string_view from, std::string_view to) {
  const Square a = *notation::ReadSquare(from);
  const Square b = *notation::ReadSquare(to);
  layout[CellIndex(b.x, b.y)] = layout[CellIndex(a.x, a.y)];
  layout[CellIndex(a.x, a.y)] = '0';
  return layout;
}

TEST(UgiSession, AnswersAScriptedSession) {
  Ugi ugi;
  const std::vector<std::string> intro = ugi.Send({"ugi"});
  ASSERT_GE(intro.size(), 3u);
  EXPECT_EQ(intro.front(), "id name Lines Of Action " LOA_VERSION);
  EXPECT_EQ(intro[1], "id author The Lines Of Action developers");
  EXPECT_EQ(intro.back(), "ugiok");
  const std::vector<std::string> options(intro.begin() + 2, intro.end() - 1);
  EXPECT_EQ(options, (std::vector<std::string>{
                         "option name level type combo default 3 var 1 var 2 var 3 var 4 var 5 "
                         "var 6 var master",
                         "option name style type combo default normal var kamikaze var "
                         "calculator var normal var aggressor",
                         "option name threads type spin default 1 min 1 max 1024",
                         "option name movetime type spin default 1000 min 1 max 86400000",
                         "option name strength type spin default 10 min 1 max 10",
                         "option name hash type spin default 64 min 1 max 4096",
                         "option name solver type check default true",
                         "option name repetition type combo default draw var draw var ignore",
                     }));
  EXPECT_EQ(ugi.Send({"isready"}), std::vector<std::string>{"readyok"});
  EXPECT_EQ(ugi.Send({"uginewgame", "position startpos moves c8-c6"}), std::vector<std::string>{});
  EXPECT_EQ(ugi.Send({"query p1turn"}), std::vector<std::string>{"response false"});
  const std::vector<std::string> go = ugi.Send({"go depth 3"});
  ASSERT_EQ(go.size(), 2u);
  EXPECT_TRUE(go[0].starts_with("info depth ")) << go[0];
  ASSERT_TRUE(go[1].starts_with("bestmove ")) << go[1];
  const std::vector<std::string> legal =
      LegalMoveTexts(AfterMove(NormalLayout, "c8", "c6"), Colour::Black);
  EXPECT_NE(std::find(legal.begin(), legal.end(), go[1].substr(9)), legal.end()) << go[1];
  EXPECT_EQ(ugi.Send({"query result"}), std::vector<std::string>{"response none"});
  EXPECT_EQ(ugi.Send({"quit"}), std::vector<std::string>{});
  EXPECT_TRUE(ugi.Finished());
}

// A runner that sends bad lines gets a remark and an engine that still answers; a
// position it refuses leaves the one before.
TEST(UgiSession, RefusedLinesChangeNothing) {
  Ugi ugi;
  ugi.Send({"position startpos moves b1-d3 h7-f7"});
  const char* const refused[] = {
      "position startpos moves b1-d3 h7-h5",
      "position startpos moves b1-d3 h7",
      "position startpos moves b1-d3 b8-b6",
      "position startpos b1-d3",
      "position fen 1WWWWWW1/B6B/B6B/B6B/B6B/B6B/B6B w",
      "position fen 1WWWWWW1/B6B/B6B/B6B/B6B/B6B/B6B/1WWWWWW1 x",
      "position",
      "setoption name level value 0",
      "setoption name speed value 3",
      "setoption name strength value 11",
      "setoption level 3",
      "fly to the moon",
      "query colour",
  };
  for (const char* line : refused) {
    const std::vector<std::string> printed = ugi.Send({line});
    ASSERT_EQ(printed.size(), 1u) << line;
    EXPECT_TRUE(printed[0].starts_with("info string ")) << line << ": " << printed[0];
    EXPECT_EQ(ugi.Send({"query p1turn"}), std::vector<std::string>{"response true"}) << line;
  }
  // The game still stands after the two moves: a third move of white is legal.
  EXPECT_EQ(ugi.Send({"position startpos moves b1-d3 h7-f7 g1-g3", "query p1turn"}),
            std::vector<std::string>{"response false"});
}

TEST(UgiSession, TheStrengthOptionSetsTheMastersStrength) {
  Ugi ugi;
  EXPECT_EQ(ugi.Send({"setoption name Strength value 4"}), std::vector<std::string>{});
  EXPECT_EQ(ugi.Send({"setoption name strength value 0"}),
            std::vector<std::string>{"info string the strength is a number from 1 to 10, not '0'"});
  EXPECT_EQ(ugi.Send({"setoption name level value master", "position startpos", "go nodes 2000"})
                .back()
                .substr(0, 9),
            "bestmove ");
  const std::vector<std::string> intro = ugi.Send({"ugi"});
  EXPECT_NE(std::find(intro.begin(), intro.end(),
                      "option name strength type spin default 4 min 1 max 10"),
            intro.end());
}

// The search's node count shows that the position is the same to the last piece slot.
std::string SearchOf(Ugi& ugi, const std::vector<std::string>& positions) {
  std::vector<std::string> lines = positions;
  lines.push_back("go depth 2");
  const std::vector<std::string> printed = ugi.Send(lines);
  if (printed.size() != 2) return "unexpected lines";
  return printed[0].substr(0, printed[0].find(" time ")) + " " + printed[1];
}

TEST(UgiSession, PositionsPlayOnlyWhatDiffersFromTheGameAsItStands) {
  const std::string target = "position startpos moves b1-d3 h7-f7 g1-g3 h2-f2";
  const std::string corner =
      "position fen " + FenOf({FindStartLayout("corner")->layout, Colour::White});
  Ugi fresh;
  const std::string expected = SearchOf(fresh, {target});
  ASSERT_TRUE(expected.starts_with("info depth ")) << expected;
  const std::vector<std::vector<std::string>> detours = {
      {"position startpos moves b1-d3"},
      {target, "position startpos moves b1-d3 h7-f7"},
      {"position startpos moves c1-c3 h7-f7"},
      {corner, corner + " moves"},
      {"position fen 1WWWWWW1/B6B/B6B/B6B/B6B/B6B/B6B/1WWWWWW1 b moves h7-f7"},
  };
  for (const std::vector<std::string>& detour : detours) {
    Ugi ugi;
    ugi.Send(detour);
    EXPECT_EQ(SearchOf(ugi, {target}), expected) << detour.front();
    EXPECT_EQ(ugi.Send({"query p1turn"}), std::vector<std::string>{"response true"});
  }
}

// White joins its two pieces with a capture; black's are joined already: the mover wins.
TEST(UgiSession, QueriesTellTheEndOfTheGame) {
  Ugi ugi;
  const std::string fen = "position fen 3W4/W7/1B6/8/8/8/7B/7B w";
  EXPECT_EQ(ugi.Send({fen, "query gameover", "query result"}),
            (std::vector<std::string>{"response false", "response none"}));
  EXPECT_EQ(ugi.Send({fen + " moves d8xb6", "query gameover", "query result", "query p1turn"}),
            (std::vector<std::string>{"response true", "response p1win", "response false"}));
  // A game goes on past a win, as in the window; white stays joined.
  EXPECT_EQ(ugi.Send({fen + " moves d8xb6 h2-h4", "query result", "query p1turn"}),
            (std::vector<std::string>{"response p1win", "response true"}));
  EXPECT_EQ(ugi.Send({"go"}),
            (std::vector<std::string>{"info string the game is over", "bestmove 0000"}));
  // No game begins with a colour joined already.
  EXPECT_EQ(ugi.Send({"position fen 8/8/8/8/8/8/1B6/W7 w", "query result"}),
            (std::vector<std::string>{"info string no game can begin here: white's pieces are "
                                      "already joined; the position stays as it was",
                                      "response p1win"}));
}

// Each side moves a piece along its full line and back: the start stands again with white
// to move after four moves and for the third time after eight, which draws unless the
// runner asks for the rules without repetitions.
TEST(UgiSession, TheThirdRepetitionDrawsUnlessIgnored) {
  const std::string twice = "position startpos moves b8-h8 a7-a1 h8-b8 a1-a7";
  const std::string thrice = twice + " b8-h8 a7-a1 h8-b8 a1-a7";
  const std::vector<std::string> playing = {"response false", "response none"};
  const std::vector<std::string> drawn = {"response true", "response draw"};
  Ugi ugi;
  EXPECT_EQ(ugi.Send({twice, "query gameover", "query result"}), playing);
  EXPECT_EQ(ugi.Send({thrice, "query gameover", "query result"}), drawn);
  EXPECT_EQ(ugi.Send({"setoption name Repetition value ignore", "query gameover", "query result"}),
            playing);
  EXPECT_EQ(ugi.Send({"ugi"}).end()[-2],
            "option name repetition type combo default ignore var draw var ignore");
  EXPECT_EQ(ugi.Send({"setoption name repetition value sometimes", "query gameover"}),
            (std::vector<std::string>{"info string repetition is draw or ignore, not 'sometimes'",
                                      "response false"}));
  EXPECT_EQ(
      ugi.Send({"setoption name repetition value draw", "uginewgame", thrice, "query gameover"}),
      std::vector<std::string>{"response true"});
}

TEST(UgiSession, AnInfiniteSearchAnswersAtStop) {
  Game settings;
  settings.SetThreads(1);
  std::ostringstream out;
  UgiSession session(settings, out);
  session.Handle("go infinite");
  session.Handle("isready");
  // readyok comes at once, before or after the search's info line, which may end first;
  // the best move only after the stop.
  EXPECT_NE(out.str().find("readyok\n"), std::string::npos);
  EXPECT_EQ(out.str().find("bestmove"), std::string::npos);
  session.Handle("stop");
  session.Handle("query p1turn");
  std::vector<std::string> lines = LinesOf(out.str());
  ASSERT_EQ(lines.size(), 4u) << out.str();
  if (lines[1] == "readyok") std::swap(lines[0], lines[1]);
  EXPECT_EQ(lines[0], "readyok");
  EXPECT_TRUE(lines[1].starts_with("info depth "));
  EXPECT_TRUE(lines[2].starts_with("bestmove "));
  EXPECT_EQ(lines[3], "response true");
}

TEST(UgiSession, GoReadsItsLimitsAndRemarksOnTheRest) {
  Ugi ugi;
  ugi.Send({"setoption name Threads value 1", "setoption name style value aggressor"});
  for (const char* go : {"go p1time 1000 p2time 1000 p1inc 10 p2inc 10", "go movetime 50",
                         "go nodes 1", "go depth 1", "go depth 0", "go movestogo 3 depth 2"}) {
    const std::vector<std::string> printed = ugi.Send({"position startpos", go});
    ASSERT_EQ(printed.size(), 2u) << go;
    EXPECT_TRUE(printed[1].starts_with("bestmove ")) << go;
  }
  const std::vector<std::string> printed = ugi.Send({"go fast depth x"});
  ASSERT_EQ(printed.size(), 4u);
  EXPECT_EQ(printed[0], "info string unknown word 'fast' in go");
  EXPECT_EQ(printed[1], "info string depth takes a whole number");
  EXPECT_TRUE(printed[3].starts_with("bestmove "));
}

// The Master level reads the move time, the clocks, a depth and a node limit, each
// giving a legal move, the node limit the same one in every new game; its infinite
// search runs until "stop", which ends it at once.
TEST(UgiSession, TheMasterLevelTakesItsLimitsAndEndsAtStop) {
  Ugi ugi;
  ugi.Send({"setoption name threads value 1", "setoption name level value master"});
  EXPECT_EQ(ugi.Send({"ugi"})[2],
            "option name level type combo default master var 1 var 2 var 3 var 4 var 5 var 6 "
            "var master");
  const std::vector<std::string> legal = LegalMoveTexts(NormalLayout, Colour::White);
  std::vector<std::string> byNodes;
  for (const char* go : {"go nodes 5000", "go movetime 30", "go p1time 3000 p2time 10 p1inc 10",
                         "go depth 2", "go nodes 5000"}) {
    // A new game forgets what the searches before learnt, as the node limit's repeat needs.
    const std::vector<std::string> printed = ugi.Send({"uginewgame", "position startpos", go});
    ASSERT_EQ(printed.size(), 2u) << go;
    EXPECT_TRUE(printed[0].starts_with("info depth ")) << go << ": " << printed[0];
    ASSERT_TRUE(printed[1].starts_with("bestmove ")) << go;
    const std::string move = printed[1].substr(9);
    EXPECT_NE(std::find(legal.begin(), legal.end(), move), legal.end()) << go << ": " << move;
    if (std::string_view(go) == "go nodes 5000") byNodes.push_back(move);
  }
  EXPECT_EQ(byNodes[0], byNodes[1]);

  Game settings;
  MasterLevel master = settings.Settings().master;
  master.inForce = true;
  settings.SetMasterLevel(master);
  settings.SetThreads(1);
  std::ostringstream out;
  UgiSession session(settings, out);
  session.Handle("go infinite");
  session.Handle("stop");
  session.Handle("query p1turn");
  const std::vector<std::string> lines = LinesOf(out.str());
  ASSERT_EQ(lines.size(), 3u) << out.str();
  EXPECT_TRUE(lines[0].starts_with("info depth ")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("bestmove ")) << lines[1];
  EXPECT_NE(lines[1], "bestmove 0000");
  EXPECT_EQ(lines[2], "response true");
}

SearchLimits MasterLimitsOfGo(std::vector<std::string_view> words) {
  Game game;
  MasterLevel master = game.Settings().master;
  master.inForce = true;
  game.SetMasterLevel(master);
  std::vector<std::string> notes;
  const SearchLimits limits = LimitsOfGo(ReadGo(words, notes), game.Settings(), Colour::White);
  EXPECT_TRUE(notes.empty());
  return limits;
}

// A node limit or a depth alone reads no clock, so that the same position gives the same
// move however busy the machine; with a time or a clock beside it, the time counts.
TEST(UgiSession, ANodeLimitOrADepthAloneHasNoTime) {
  const struct {
    std::vector<std::string_view> go;
    long long moveTime;
    bool clock;
  } cases[] = {
      {{"nodes", "300000"}, 0, false},
      {{"depth", "6"}, 0, false},
      {{"nodes", "300000", "movetime", "50"}, 50, false},
      {{"depth", "6", "p1time", "1000", "p2time", "1000"}, 1000, true},
      {{}, 1000, false},
  };
  for (const auto& c : cases) {
    const SearchLimits limits = MasterLimitsOfGo(c.go);
    EXPECT_EQ(limits.moveTime.count(), c.moveTime) << c.go.size();
    EXPECT_EQ(limits.clock.has_value(), c.clock) << c.go.size();
  }
  const SearchLimits clocked =
      MasterLimitsOfGo({"p1time", "5000", "p2time", "9", "p1inc", "7", "movestogo", "4"});
  ASSERT_TRUE(clocked.clock);
  EXPECT_EQ(clocked.clock->left.count(), 5000);
  EXPECT_EQ(clocked.clock->increment.count(), 7);
  EXPECT_EQ(clocked.clock->movesToGo, 4);
}

// Clocks of any size are taken: a huge increment still gives a move within the clock.
TEST(UgiSession, HugeClocksPlayAMove) {
  Ugi ugi;
  ugi.Send({"setoption name threads value 1", "setoption name level value master"});
  const std::vector<std::string> legal = LegalMoveTexts(NormalLayout, Colour::White);
  for (const char* go : {"go p1time 1000 p1inc 9223372036854775807",
                         "go p1time 9223372036854775807 p2time 9223372036854775807 movestogo 1 "
                         "depth 2",
                         "go p1time 0 p1inc 0"}) {
    const std::vector<std::string> printed = ugi.Send({"position startpos", go});
    ASSERT_EQ(printed.size(), 2u) << go;
    ASSERT_TRUE(printed[1].starts_with("bestmove ")) << go;
    EXPECT_NE(std::find(legal.begin(), legal.end(), printed[1].substr(9)), legal.end()) << go;
  }
}

// The Master's player and its table are made before the first "go", at the level's
// choice, and a new game clears the same table rather than making another; the node
// limit's moves are those of a fresh engine.
TEST(UgiSession, TheMastersTableIsMadeBeforeAnySearchAndKeptFromGameToGame) {
  Ugi ugi;
  EXPECT_EQ(ugi.Session().Players().Master(), nullptr);
  ugi.Send({"setoption name threads value 1", "setoption name level value master"});
  const MasterPlayer* master = ugi.Session().Players().Master();
  ASSERT_NE(master, nullptr);
  EXPECT_EQ(master->Search().TableBytes(), std::size_t{64} << 20);
  ugi.Send({"setoption name hash value 16"});
  EXPECT_EQ(ugi.Session().Players().Master(), master);
  EXPECT_EQ(master->Search().TableBytes(), std::size_t{16} << 20);
  ugi.Send({"setoption name hash value 64"});
  struct Case {
    std::vector<std::string> lines;
    std::string best;
  };
  const Case cases[] = {
      {{"uginewgame", "position startpos", "go nodes 20000"}, "bestmove b8-b6"},
      {{"position startpos moves b1-b3 h2-f4", "go nodes 20000"}, "bestmove f1xf4"},
      {{"uginewgame", "position startpos moves b1-b3 h2-f4", "go nodes 20000"}, "bestmove f1xf4"},
      {{"position startpos moves b1-b3 h2-f4 c1-c3", "go nodes 30000"}, "bestmove h3-f5"},
      {{"uginewgame", "position fen BWBWBWBW/W6B/B6W/W6B/B6W/W6B/B6W/WBWBWBWB w", "go nodes 20000"},
       "bestmove a5-c7"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> printed = ugi.Send(c.lines);
    ASSERT_FALSE(printed.empty()) << c.lines.back();
    EXPECT_EQ(printed.back(), c.best) << c.lines.front();
    EXPECT_EQ(ugi.Session().Players().Master(), master);
  }
}

// An engine started at the Master level that turns to UGI keeps the one Master player,
// table and threads it made, rather than holding a second table.
TEST(UgiSession, TakesOverTheMasterPlayerTheEngineMade) {
  EngineSession engine;
  engine.Answer("set threads 2");
  engine.Answer("set level master");
  const MasterPlayer* master = engine.Players().Master();
  ASSERT_NE(master, nullptr);
  std::ostringstream out;
  UgiSession ugi(engine.GetGame(), out, engine.TakePlayers());
  EXPECT_EQ(ugi.Players().Master(), master);
  EXPECT_EQ(master->Search().Threads(), 2);
}

// A long game costs the session a move for each move, however the runner sends it.
TEST(UgiSession, APositionKeepsAMoveForEachMove) {
  Ugi ugi;
  Position position{};
  SetupPosition(position, NormalLayout);
  std::string line = "position startpos moves";
  Colour mover = Colour::White;
  std::size_t moves = 0;
  for (; moves < 60 && !WinnerAfterMove(position, Opponent(mover)); ++moves) {
    const std::vector<Move> legal = SortedLegalMoves(position, mover);
    if (legal.empty()) break;
    const Move move = legal[moves * 7 % legal.size()];
    line.append(" ").append(notation::MoveText(move));
    Play(position, move, kCellsOnly);
    mover = Opponent(mover);
    ugi.Send({line});
  }
  ASSERT_GT(moves, 20u);
  EXPECT_EQ(ugi.Send({"query p1turn"}).back(),
            mover == Colour::White ? "response true" : "response false");
  EXPECT_LE(ugi.Session().KeptBytes(), 2 * moves * sizeof(Move));
}

TEST(UgiFen, WritesAndReadsEveryStartLayout) {
  EXPECT_EQ(FenOf({NormalLayout, Colour::White}), "1WWWWWW1/B6B/B6B/B6B/B6B/B6B/B6B/1WWWWWW1 w");
  for (const StartLayout& start : StartLayouts()) {
    for (const Colour side : {Colour::White, Colour::Black}) {
      const std::string fen = FenOf({start.layout, side});
      const std::size_t space = fen.find(' ');
      std::string problem;
      const std::optional<FenPosition> read =
          ReadFen(fen.substr(0, space), fen.substr(space + 1), problem);
      ASSERT_TRUE(read) << fen << ": " << problem;
      EXPECT_EQ(read->layout, start.layout) << fen;
      EXPECT_EQ(read->sideToMove, side) << fen;
    }
  }
}

TEST(UgiFen, RefusesWhatIsNotEightRowsOfEightSquares) {
  const char* const rows[] = {
      "",
      "8/8/8/8/8/8/8",
      "8/8/8/8/8/8/8/8/8",
      "8/8/8/8/8/8/8/8/",
      "8/8/8/8/8/8/8/7",
      "8/8/8/8/8/8/8/9",
      "8/8/8/8/8/8/8/44W",
      "8/8/8/8/8/8/8/0W7",
      "8/8/8/8/8/8/8/7X",
      "WWWWWWWW/WWWWWWWW/WWWWWWWW/8/8/8/8/8",
  };
  for (const char* text : rows) {
    std::string problem;
    EXPECT_FALSE(ReadFen(text, "w", problem)) << text;
    EXPECT_FALSE(problem.empty()) << text;
  }
  std::string problem;
  EXPECT_TRUE(ReadFen("8/8/8/8/8/8/8/b1w1w1b1", "B", problem));
  EXPECT_FALSE(ReadFen("8/8/8/8/8/8/8/8", "white", problem));
}

}  // namespace
}  // namespace loa::cli
