#include "record/sgf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/legal_moves.h"
#include "engine/start_layouts.h"
#include "record/file_io.h"
#include "record/game_file_format.h"
#include "record/notation.h"
#include "record/published_setups.h"
#include "record/tests/legal_moves.h"
#include "testing/positions.h"

namespace loa::sgf {
namespace {

using loa::testing::LayoutWith;
using loa::testing::LegalMoves;

// The colour's first capture from the layout if it has one, else its first move.
Layout AfterFirstMove(const Layout& layout, int player) {
  const auto moves = LegalMoves(layout, player);
  const auto capture = std::find_if(moves.begin(), moves.end(),
                                    [](const auto& move) { return move.first.captures; });
  return (capture != moves.end() ? *capture : moves.front()).second;
}

// Ten moves from the layout, the colours taking turns from white; then what a history
// also holds: the same position twice, a new game, and a colour moving out of turn.
std::vector<Layout> GameFrom(const Layout& start) {
  std::vector<Layout> positions = {start};
  for (int ply = 0; ply < 10; ++ply) {
    positions.push_back(AfterFirstMove(positions.back(), ply % 2 == 0 ? kWhite : kBlack));
  }
  positions.push_back(positions.back());
  positions.push_back(NormalLayout);
  positions.push_back(AfterFirstMove(NormalLayout, kBlack));
  positions.push_back(AfterFirstMove(positions.back(), kBlack));
  return positions;
}

// The positions as a game file of positions only holds them, the moves found between them.
std::string Sgf(const std::vector<Layout>& positions, int firstSide) {
  return FormatSgf(RecordOfPositions(positions, firstSide == 0 ? Colour::White : Colour::Black));
}

// The moves as the reader gives them, "W c8-c6" or "-" where a setup stood.
std::vector<std::string> MoveTexts(const Game& game) {
  std::vector<std::string> texts;
  for (const auto& move : game.record.moves) {
    if (!move) {
      texts.push_back("-");
      continue;
    }
    std::string text(move->mover == Colour::White ? "W " : "B ");
    text += notation::MoveText(*move);
    texts.push_back(text);
  }
  return texts;
}

Layout Played(const Layout& layout, int player, std::string_view move) {
  Position position{};
  SetupPosition(position, layout);
  const std::optional<notation::WrittenMove> read = notation::ReadMove(move);
  EXPECT_TRUE(read) << move;
  if (!read) return layout;
  const notation::CheckedMove checked =
      notation::CheckMove(position, ColourOfPlayer(player), *read);
  EXPECT_TRUE(checked.move) << move;
  if (checked.move) Play(position, *checked.move, CaptureValues{0, 0});
  return LayoutOf(position);
}

TEST(SgfTest, AGameIsWrittenAsARootSetupAndOneNodePerMove) {
  const Layout afterWhite = Played(NormalLayout, kWhite, "b8-h8");
  const Layout afterBlack = Played(afterWhite, kBlack, "a6xc8");
  const Layout& fast = FindStartLayout("fast-normal")->layout;
  const std::vector<Layout> positions = {NormalLayout, afterWhite, afterBlack, fast};
  EXPECT_EQ(Sgf(positions, 0),
            "(;FF[4]GM[9]SZ[8]AP[Lines Of Action:1.0]SU[Custom]"
            "AB[a7][h7][a6][h6][a5][h5][a4][h4][a3][h3][a2][h2]"
            "AW[b8][c8][d8][e8][f8][g8][b1][c1][d1][e1][f1][g1]PL[W]\n"
            ";W[b8-h8]\n"
            ";B[a6:c8]\n"
            ";AE[g8][h8][a7][h7][a2][h2][b1][g1]AB[a6]AW[c8]PL[B])\n");
}

TEST(SgfTest, GamesFromEveryLayoutReadBackAsTheyWereWritten) {
  for (const StartLayout& start : StartLayouts()) {
    const std::vector<Layout> positions = GameFrom(start.layout);
    const std::string text = Sgf(positions, 0);
    const Game game = ReadSgf(text);
    ASSERT_EQ(game.problem, Problem::None) << start.menuText << ": " << game.message << "\n"
                                           << text;
    EXPECT_EQ(game.record.positions, positions) << start.menuText;
    EXPECT_EQ(game.record.firstSideToMove, Colour::White) << start.menuText;
    EXPECT_EQ(FormatSgf(game.record), text) << start.menuText;
    const std::vector<std::string> moves = MoveTexts(game);
    ASSERT_EQ(moves.size(), positions.size() - 1);
    EXPECT_EQ(std::count(moves.begin(), moves.end(), "-"), 2) << start.menuText;
    EXPECT_EQ(std::count_if(moves.begin(), moves.end(),
                            [](const std::string& m) { return m.find('x') != m.npos; }),
              std::count(text.begin(), text.end(), ':') - 1)
        << start.menuText;
  }
}

// The games begin with a white move whichever side they name, and black moves first
// after their new game, although the history passes the turn to white there.
// An analysis's notes: white's value and the best move, on the root, on moves and on a
// setup, and none on some positions between them.
TEST(SgfTest, NotesAreWrittenAsValueAndCommentAndReadBack) {
  GameRecord game = RecordOfPositions(GameFrom(NormalLayout), Colour::White);
  game.notes.resize(13);
  game.notes[0] = PositionNote{12, "best: b8-b6"};
  game.notes[1] = PositionNote{-35, "best: c1-c3"};
  game.notes[4] = PositionNote{29990, ""};
  game.notes[7] = PositionNote{std::nullopt, "a ] and a \\ written out"};
  game.notes[12] = PositionNote{-400, "best: h2-f2"};  // a new game, a setup node
  const std::string text = FormatSgf(game);
  EXPECT_NE(text.find("PL[W]V[-0.12]C[best: b8-b6]"), std::string::npos) << text;
  EXPECT_NE(text.find("]V[0.35]C[best: c1-c3]\n"), std::string::npos) << text;
  EXPECT_NE(text.find("]V[-299.90]\n"), std::string::npos) << text;
  EXPECT_NE(text.find("C[a \\] and a \\\\ written out]"), std::string::npos) << text;
  const Game read = ReadSgf(text);
  ASSERT_EQ(read.problem, Problem::None) << read.message;
  EXPECT_EQ(read.record.positions, game.positions);
  EXPECT_EQ(read.record.notes, game.notes);
}

TEST(SgfTest, ANoteBelongsToThePositionItsNodeAdds) {
  const Game game = ReadSgf(
      "(;GM[9]SU[Standard]PL[B]V[0.5];B[b1-b3]C[best]V[x];W[a2-c2];C[a comment alone]"
      ";B[d1-d3]V[-1.257])");
  ASSERT_EQ(game.problem, Problem::None) << game.message;
  ASSERT_EQ(game.record.positions.size(), 4u);
  const std::vector<PositionNote> notes = {{-50, ""}, {std::nullopt, "best"}, {}, {126, ""}};
  EXPECT_EQ(game.record.notes, notes);
}

TEST(SgfTest, EverySetupNodeNamesTheColourOfTheMoveThatFollowsIt) {
  for (const StartLayout& start : StartLayouts()) {
    for (const int side : {0, 1}) {
      const std::string text = Sgf(GameFrom(start.layout), side);
      int followed = 0;
      for (std::size_t at = text.find("PL["); at != std::string::npos;
           at = text.find("PL[", at + 1)) {
        const std::size_t next = text.find("\n;", at);
        if (next == std::string::npos || text[next + 3] != '[') continue;
        EXPECT_EQ(text[at + 3], text[next + 2]) << start.menuText << " at " << at << "\n" << text;
        ++followed;
      }
      EXPECT_EQ(followed, 2) << start.menuText << "\n" << text;
    }
  }
}

TEST(SgfTest, AGameFileSurvivesTheWayThroughSgfByteForByte) {
  for (const StartLayout& start : StartLayouts()) {
    const std::string loa = game_file_format::FormatGame(GameFrom(start.layout));
    const game_file_format::ParsedGame parsed = game_file_format::ParseGame(loa);
    const Game game = ReadSgf(Sgf(parsed.layouts, 0));
    ASSERT_EQ(game.problem, Problem::None) << start.menuText << ": " << game.message;
    EXPECT_EQ(game_file_format::FormatGame(game.record.positions), loa) << start.menuText;
  }
}

struct HandWrittenCase {
  std::string name;
  std::string text;
  std::vector<std::string> moves;
  int firstSideToMove;
};

TEST(SgfTest, HandWrittenGamesInThePublishedStyleAreRead) {
  const std::vector<HandWrittenCase> cases = {
      {"standard setup",
       "(;FF[4]GM[9]SZ[8]SU[Standard];B[c8-c6];W[a7-c7])",
       {"B c8-c6", "W a7-c7"},
       1},
      {"setup by AB and AW, either case, black first",
       "(;GM[9]SU[Custom]AW[b8][C8]AB[a7][A6]PL[b];B[A7-a5];W[b8-B7])",
       {"B a7-a5", "W b8-b7"},
       1},
      {"captures with each mark",
       "(;SU[Custom]AW[a8][b1]AB[c8][b3][c6];W[a8:c8];B[b3xb1];W[c8Xc6])",
       {"W a8xc8", "B b3xb1", "W c8xc6"},
       0},
      {"a capture mark on a plain move counts for nothing",
       "(;SU[Standard];B[c8:c6])",
       {"B c8-c6"},
       1},
      {"annotations",
       "(;SU[Standard];B[c8-c6+];W[a7-c7!];B[b8-b6!?]TE[1];W[A2:C2++])",
       {"B c8-c6", "W a7-c7", "B b8-b6", "W a2-c2"},
       1},
      {"variations",
       "(;SU[Standard](;B[c8-c6](;W[a7-c7])(;W[h7-f7]))(;B[b8-b6]))",
       {"B c8-c6", "W a7-c7"},
       1},
      {"unknown properties, comments and escapes",
       "(;FF[4]GM[9]SZ[8]GN[A \\] game]PB[Black]PW[White]XX[1][2]SU[standard]\n"
       ";B[c8-c6]C[see \\]here]\n;C[a node of talk only]\n;W[ a7-c7 ]N[x])",
       {"B c8-c6", "W a7-c7"},
       1},
      {"no setup: the colour of the first move",
       "(;SU[Custom]AW[c8]AB[a1];B[a1-b2])",
       {"B a1-b2"},
       1},
      {"setup in a later node",
       "(;SU[Standard];B[c8-c6];AE[c6]AB[d4]PL[B];B[d4-d7])",
       {"B c8-c6", "-", "B d4-d7"},
       1},
      {"further game trees are games of their own",
       "(;SU[Standard];B[c8-c6])(;SU[Standard];W[a7-c7])",
       {"B c8-c6", "-", "W a7-c7"},
       1},
      {"moves alone in the root", "(;SU[Standard]B[c8-c6])", {"B c8-c6"}, 1},
  };
  for (const HandWrittenCase& c : cases) {
    const Game game = ReadSgf(c.text);
    ASSERT_EQ(game.problem, Problem::None) << c.name << ": " << game.message;
    EXPECT_EQ(MoveTexts(game), c.moves) << c.name;
    EXPECT_EQ(game.record.positions.size(), c.moves.size() + 1) << c.name;
    EXPECT_EQ(IndexOf(game.record.firstSideToMove), c.firstSideToMove) << c.name;
  }
}

TEST(SgfTest, SetupPropertiesPlaceAndClearExactlyTheirSquares) {
  const Game game = ReadSgf(
      "(;SU[Custom]AB[a8][h1]AW[b7]\n"
      ";AE[a8]AW[h1]AB[c6])");
  ASSERT_EQ(game.problem, Problem::None) << game.message;
  ASSERT_EQ(game.record.positions.size(), 2u);
  EXPECT_EQ(game.record.positions[0], LayoutWith({{0, 0, '2'}, {7, 7, '2'}, {1, 1, '1'}}));
  EXPECT_EQ(game.record.positions[1], LayoutWith({{7, 7, '1'}, {1, 1, '1'}, {2, 2, '2'}}));
  EXPECT_EQ(MoveTexts(game), std::vector<std::string>{"-"});
}

TEST(SgfTest, ACaptureTakesTheEnemyPieceOffTheBoard) {
  const Game game = ReadSgf("(;SU[Custom]AW[a8]AB[c8];W[a8:c8])");
  ASSERT_EQ(game.problem, Problem::None) << game.message;
  EXPECT_EQ(game.record.positions.back(), LayoutWith({{2, 0, '1'}}));
  ASSERT_TRUE(game.record.moves[0]);
  EXPECT_TRUE(game.record.moves[0]->captures);
}

// The convention's own examples, and what it says of its setups and its first player.
TEST(SgfTest, ThePublishedConventionReadsAsItSays) {
  struct Case {
    std::string name;
    std::string text;
    Layout start;
    std::vector<std::string> moves;
    Colour firstSideToMove;
  };
  const std::vector<Case> cases = {
      {"the convention's example",
       "(;FF[4]GM[9]SU[Standard];B[e1-e3];W[a2-c2])",
       published::kStandard,
       {"B e1-e3", "W a2-c2"},
       Colour::Black},
      {"no first move: black to move",
       "(;GM[9]SU[Standard])",
       published::kStandard,
       {},
       Colour::Black},
      {"setup names in any case",
       "(;GM[9]SU[ sCRAMBLED-EGGS ])",
       published::kScrambledEggs,
       {},
       Colour::Black},
      {"a player to move named",
       "(;GM[9]SU[Standard]PL[w];W[a2-c2])",
       published::kStandard,
       {"W a2-c2"},
       Colour::White},
      {"a custom setup of AB and AW, no PL and no move",
       "(;FF[4]GM[9]SU[Custom]AB[b1][c1][d1][e1][f1][g1][b8][c8][d8][e8][f8][g8]"
       "AW[a2][a3][a4][a5][a6][a7][h2][h3][h4][h5][h6][h7])",
       published::kStandard,
       {},
       Colour::Black},
      {"a custom setup starts empty",
       "(;SU[Custom]AB[d4]AW[e5])",
       LayoutWith({{3, 4, '2'}, {4, 3, '1'}}),
       {},
       Colour::Black},
      {"AE clears squares of a named setup",
       "(;SU[Standard]AE[b1][g8];B[c1-c3])",
       [] {
         Layout layout = published::kStandard;
         layout[CellIndex(1, 7)] = layout[CellIndex(6, 0)] = '0';
         return layout;
       }(),
       {"B c1-c3"},
       Colour::Black},
      {"a byte-order mark before the game",
       "\xEF\xBB\xBF(;GM[9]SU[Standard];B[e1-e3])",
       published::kStandard,
       {"B e1-e3"},
       Colour::Black},
      {"a resignation ends the main line",
       "(;GM[9]SU[Standard];B[e1-e3];W[a2-c2];B[resign])",
       published::kStandard,
       {"B e1-e3", "W a2-c2"},
       Colour::Black},
      {"nothing after a resignation is read",
       "(;GM[9]SU[Standard];B[e1-e3];W[Resign];B[e3-e9])",
       published::kStandard,
       {"B e1-e3"},
       Colour::Black},
  };
  for (const Case& c : cases) {
    const Game game = ReadSgf(c.text);
    ASSERT_EQ(game.problem, Problem::None) << c.name << ": " << game.message;
    ASSERT_FALSE(game.record.positions.empty()) << c.name;
    EXPECT_EQ(game.record.positions.front(), c.start) << c.name;
    EXPECT_EQ(MoveTexts(game), c.moves) << c.name;
    EXPECT_EQ(game.record.firstSideToMove, c.firstSideToMove) << c.name;
  }
}

// A root without SU stands for the standard start, which its AB, AW and AE then change.
TEST(SgfTest, ARootWithoutASetupNameIsTheStandardStart) {
  struct Case {
    std::string name;
    std::string text;
    std::vector<std::tuple<int, int, char>> changes;  // to the standard start
    std::vector<std::string> moves;
  };
  const std::vector<Case> cases = {
      {"moves alone", "(;FF[4]GM[9];B[e1-e3];W[a2-c2])", {}, {"B e1-e3", "W a2-c2"}},
      {"no property at all", "(;)", {}, {}},
      {"pieces added", "(;GM[9]AB[d4]AW[e5];B[d4-d7])", {{3, 4, '2'}, {4, 3, '1'}}, {"B d4-d7"}},
      {"pieces taken off", "(;GM[9]AE[b1][g8];B[c1-c3])", {{1, 7, '0'}, {6, 0, '0'}}, {"B c1-c3"}},
      {"a piece turned", "(;GM[9]AW[b1];B[c1-c3])", {{1, 7, '1'}}, {"B c1-c3"}},
      {"another program's name", "(;GM[9]AP[Another:2.1]AB[d4])", {{3, 4, '2'}}, {}},
      {"this program's name, but squares cleared",
       "(;GM[9]AP[Lines Of Action:1.0]AE[b1]AB[d4])",
       {{1, 7, '0'}, {3, 4, '2'}},
       {}},
  };
  for (const Case& c : cases) {
    const Game game = ReadSgf(c.text);
    ASSERT_EQ(game.problem, Problem::None) << c.name << ": " << game.message;
    Layout start = published::kStandard;
    for (const auto& [x, y, piece] : c.changes) start[CellIndex(x, y)] = piece;
    EXPECT_EQ(game.record.positions.front(), start) << c.name;
    EXPECT_EQ(MoveTexts(game), c.moves) << c.name;
    EXPECT_EQ(game.record.firstSideToMove, Colour::Black) << c.name;
  }
}

// The squares of a written square, "d4", as a reader of the convention counts them.
int ConventionCell(std::string_view square) {
  return CellIndex(square[0] - 'a', '8' - square[1]);
}

// The first position of every game tree of a collection that this program wrote, as a
// reader that follows the convention sees it: the start that the root's SU names, the
// standard one without SU, changed by the root's AB, AW and AE.
std::vector<Layout> ConventionStarts(std::string_view text) {
  std::vector<Layout> starts;
  for (std::size_t open = text.find("(;"); open != std::string_view::npos;
       open = text.find("(;", open + 1)) {
    const std::string_view root =
        text.substr(open + 2, text.find_first_of(";)", open + 2) - open - 2);
    Layout board = published::kStandard;
    char piece = '0';
    for (std::size_t at = 0; at < root.size();) {
      const std::size_t bracket = root.find('[', at);
      const std::size_t close = root.find(']', bracket);
      const std::string_view name = root.substr(at, bracket - at);
      const std::string_view value = root.substr(bracket + 1, close - bracket - 1);
      if (!name.empty()) piece = name == "AB" ? '2' : name == "AW" ? '1' : name == "AE" ? '0' : 'x';
      if (name == "SU" && value == "Custom") board.fill('0');
      if (name == "SU" && value == "Scrambled-eggs") board = published::kScrambledEggs;
      if (piece != 'x') board[ConventionCell(value)] = piece;
      at = close + 1;
    }
    starts.push_back(board);
  }
  return starts;
}

// Every start the program writes reaches a reader of the convention as it was, and the
// published starts by their names.
TEST(SgfTest, EveryWrittenStartNamesItsSetup) {
  std::vector<std::pair<Layout, std::string>> starts;
  for (const StartLayout& start : StartLayouts())
    starts.emplace_back(start.layout, "SU[Custom]AB[");
  starts.emplace_back(LayoutWith({{3, 4, '2'}, {4, 3, '1'}, {0, 0, '1'}}),
                      "SU[Custom]AB[d4]AW[a8]");
  starts.emplace_back(published::kStandard, "SU[Standard]PL[B]");
  starts.emplace_back(published::kScrambledEggs, "SU[Scrambled-eggs]PL[B]");
  GameRecord collection;
  for (const auto& [layout, written] : starts) {
    const GameRecord one = RecordOfPositions({layout}, Colour::Black);
    const std::string text = FormatSgf(one);
    EXPECT_NE(text.find(written), std::string::npos) << text;
    EXPECT_EQ(ConventionStarts(text), std::vector<Layout>{layout}) << text;
    EXPECT_EQ(ReadSgf(text).record.positions, one.positions) << text;
    collection.games.push_back(GameBegin{collection.positions.size(), "a game"});
    collection.positions.push_back(layout);
    if (collection.positions.size() > 1) collection.moves.push_back(std::nullopt);
  }
  std::vector<Layout> layouts;
  for (const auto& start : starts) layouts.push_back(start.first);
  EXPECT_EQ(ConventionStarts(FormatSgf(collection)), layouts);
}

// The program wrote no SU before it named its setups: such a file, which names the
// program in AP, and one that places a whole set of each colour, start on an empty board.
TEST(SgfTest, FilesWrittenBeforeSetupsWereNamedReadAsTheyWereWritten) {
  struct Case {
    std::string name;
    std::string text;
    std::string now;  // the same game as the program writes it now
  };
  std::vector<Case> cases = {
      {"a position set up in the editor",
       "(;FF[4]GM[9]SZ[8]AP[Lines Of Action:1.0]GN[Set-up position]AB[d4]AW[a8][e5]PL[W])",
       "(;FF[4]GM[9]SZ[8]AP[Lines Of Action:1.0]GN[Set-up "
       "position]SU[Custom]AB[d4]AW[a8][e5]PL[W])"},
  };
  const std::string setup = "SU[Custom]";
  const std::string application = "AP[Lines Of Action:1.0]";
  for (const StartLayout& start : StartLayouts()) {
    const std::string now = Sgf(GameFrom(start.layout), 0);
    std::string old = now;
    old.erase(old.find(setup), setup.size());
    cases.push_back({std::string(start.menuText), old, now});
    if (&start == FindStartLayout("fast-normal")) continue;  // not 12 pieces a colour
    old.erase(old.find(application), application.size());
    cases.push_back({std::string(start.menuText) + " without AP", old, now});
  }
  for (const Case& c : cases) {
    const Game game = ReadSgf(c.text);
    ASSERT_EQ(game.problem, Problem::None) << c.name << ": " << game.message;
    const Game now = ReadSgf(c.now);
    EXPECT_EQ(game.record.positions, now.record.positions) << c.name;
    EXPECT_EQ(game.record.moves, now.record.moves) << c.name;
    EXPECT_EQ(game.record.sidesToMove, now.record.sidesToMove) << c.name;
  }
}

// Who played, the result, the date and the event, and a resignation, per game tree.
TEST(SgfTest, GameInformationIsReadPerGame) {
  struct Case {
    std::string name;
    std::string text;
    std::vector<GameInfo> games;
    std::size_t positions;
  };
  const std::vector<Case> cases = {
      {"all of it and a resignation",
       "(;GM[9]PB[Ann]PW[Bob]RE[B+R]DT[2026-01-02]EV[Open];B[e1-e3];W[resign])",
       {{"Ann", "Bob", "B+R", "2026-01-02", "Open", Colour::White}},
       2},
      {"escapes", "(;PB[a \\] b]PW[c\\\\d])", {{"a ] b", "c\\d", "", "", "", std::nullopt}}, 1},
      {"a resignation in the root",
       "(;RE[W+R]B[resign])",
       {{"", "", "W+R", "", "", Colour::Black}},
       1},
      {"each tree its own",
       "(;SU[Standard];B[e1-e3])(;SU[Standard]PW[Cy]RE[W+];b[x];B[Resign])",
       {{}, {"", "Cy", "W+", "", "", Colour::Black}},
       3},
  };
  for (const Case& c : cases) {
    const Game game = ReadSgf(c.text);
    ASSERT_EQ(game.problem, Problem::None) << c.name << ": " << game.message;
    EXPECT_EQ(game.record.positions.size(), c.positions) << c.name;
    std::vector<GameInfo> infos;
    for (const GameBegin& begin : game.record.games) infos.push_back(begin.info);
    EXPECT_EQ(infos, c.games) << c.name;
  }
}

TEST(SgfTest, GameInformationIsWrittenEscapedAndReadBack) {
  GameRecord record = RecordOfPositions(GameFrom(NormalLayout), Colour::White);
  record.games = {
      GameBegin{
          0, "First", {"Ann ] \\", "Bob", "W+R", "2026-12-22", "Club [night]", Colour::Black}},
      GameBegin{12, "Second", {"", "Cy", "0", "", "", std::nullopt}},
  };
  const std::string text = FormatSgf(record);
  EXPECT_NE(text.find("GN[First]PB[Ann \\] \\\\]PW[Bob]RE[W+R]DT[2026-12-22]EV[Club [night\\]]"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n;B[resign])\n(;"), std::string::npos) << text;
  EXPECT_NE(text.find("GN[Second]PW[Cy]RE[0]SU"), std::string::npos) << text;
  const Game read = ReadSgf(text);
  ASSERT_EQ(read.problem, Problem::None) << read.message;
  EXPECT_EQ(read.record.games, record.games);
  EXPECT_EQ(read.record.positions, record.positions);
  EXPECT_EQ(FormatSgf(read.record), text);
}

// The published standard start is the program's own with the colours the other way
// round: the same game, black in white's place.
TEST(SgfTest, TheStandardSetupPlaysAsTheNormalLayoutWithTheColoursSwapped) {
  const std::vector<Layout> normal = GameFrom(NormalLayout);
  std::string text = "(;GM[9]SU[Standard]";
  for (std::size_t i = 0; i < 10; ++i) {
    const std::optional<Move> move = notation::MoveBetween(normal[i], normal[i + 1]);
    ASSERT_TRUE(move);
    text += std::string(";") + (move->mover == Colour::White ? "B[" : "W[") +
            notation::MoveText(*move) + "]";
  }
  const Game game = ReadSgf(text + ")");
  ASSERT_EQ(game.problem, Problem::None) << game.message;
  ASSERT_EQ(game.record.positions.size(), 11u);
  for (std::size_t i = 0; i <= 10; ++i) {
    EXPECT_EQ(game.record.positions[i], published::SwappedColours(normal[i])) << i;
  }
}

// Around the edge, corners left out, the squares of the standard start alternate in
// colour, white on a2.
TEST(SgfTest, ScrambledEggsAlternatesTheColoursAroundTheEdge) {
  std::vector<Square> edge;
  for (int row = 2; row <= 7; ++row)
    edge.push_back(*notation::ReadSquare(std::string("a") + char('0' + row)));
  for (char column = 'b'; column <= 'g'; ++column)
    edge.push_back(*notation::ReadSquare(std::string(1, column) + "8"));
  for (int row = 7; row >= 2; --row)
    edge.push_back(*notation::ReadSquare(std::string("h") + char('0' + row)));
  for (char column = 'g'; column >= 'b'; --column)
    edge.push_back(*notation::ReadSquare(std::string(1, column) + "1"));
  Layout expected;
  expected.fill('0');
  for (std::size_t i = 0; i < edge.size(); ++i)
    expected[CellIndex(edge[i])] = i % 2 == 0 ? '1' : '2';
  EXPECT_EQ(published::kScrambledEggs, expected);
  const Game game = ReadSgf("(;GM[9]SU[Scrambled-eggs])");
  ASSERT_EQ(game.problem, Problem::None) << game.message;
  EXPECT_EQ(game.record.positions, std::vector<Layout>{expected});
}

TEST(SgfTest, VariantsWithOtherRulesAreRefusedByName) {
  for (const std::string name : {"Parachute", "Gemma", "gemma"}) {
    const Game game = ReadSgf("(;FF[4]GM[9]SU[" + name + "];B[e1-e3])");
    EXPECT_EQ(game.problem, Problem::OtherRules) << name;
    EXPECT_EQ(
        game.message,
        "node 1: SU[" + name + "] is a variant of Lines of Action that this program does not play");
    EXPECT_TRUE(game.record.positions.empty());
  }
  EXPECT_EQ(ReadSgf("(;SU[Checkers])").message,
            "node 1: SU[Checkers] is not a known setup: Standard, Scrambled-eggs or Custom");
}

// A game that starts from a setup and begins with a black move is written with PL[B].
TEST(SgfTest, AGameThatBeginsWithBlackIsWrittenWithBlackToMove) {
  const Game read = ReadSgf("(;FF[4]GM[9]SU[Standard];B[e1-e3];W[a2-c2])");
  ASSERT_EQ(read.problem, Problem::None) << read.message;
  const std::string text = FormatSgf(read.record);
  EXPECT_NE(text.find("PL[B]\n;B[e1-e3]\n;W[a2-c2])"), std::string::npos) << text;
  const Game again = ReadSgf(text);
  EXPECT_EQ(again.record.positions, read.record.positions);
  EXPECT_EQ(again.record.firstSideToMove, Colour::Black);
  EXPECT_EQ(FormatSgf(again.record), text);
}

struct MalformedCase {
  std::string text;
  Problem problem;
  std::string where;  // how the message begins
};

TEST(SgfTest, MalformedGamesAreRefusedWholeWithTheNodeOrLine) {
  const std::string seventeen =
      "(;AB[a8][b8][c8][d8][e8][f8][g8][h8][a7][b7][c7][d7][e7][f7][g7][h7][a6])";
  const std::vector<MalformedCase> cases = {
      {"", Problem::Syntax, "line 1: "},
      {"(;GM[9]SZ[8]\nAB[a1", Problem::Syntax, "line 2: "},
      {"(;GM[9]SU[Standard];B[c8-c6]", Problem::Syntax, "line 1: "},
      {"GM[9]", Problem::Syntax, "line 1: "},
      {"(;GM[1]SZ[8])", Problem::WrongGame, "node 1: "},
      {"(;GM[9]SZ[19])", Problem::WrongSize, "node 1: "},
      {"(;GM[9]SU[Scrambled Eggs])", Problem::BadSetup, "node 1: "},
      {"(;GM[9]AB[i1])", Problem::BadSetup, "node 1: "},
      {"(;GM[9]AB[a1]AW[a1])", Problem::BadSetup, "node 1: "},
      {"(;GM[9]PL[X])", Problem::BadSetup, "node 1: "},
      {seventeen, Problem::BadSetup, "node 1: "},
      {"(;SU[Standard];B[c8-c6];AB[b2][b2])", Problem::BadSetup, "node 3: "},
      {"(;GM[9]SU[Standard];B[c8-c5])", Problem::IllegalMove, "node 2: "},
      {"(;SU[Standard];B[c8-c6];B[a7-c7])", Problem::IllegalMove, "node 3: "},
      {"(;SU[Standard];C[talk];B[c8-c6];W[a7-a4])", Problem::IllegalMove, "node 4: "},
      {"(;SU[Standard](;B[b8-b6])(;B[b8-b7]));", Problem::Syntax, "line 1: "},
      {"(;SU[Standard];B[c8c6])", Problem::BadMove, "node 2: "},
      {"(;SU[Standard];B[c8-c6]W[a7-c7])", Problem::BadMove, "node 2: "},
      {"(;SU[Standard];B[c8-c6][b8-b6])", Problem::BadMove, "node 2: "},
      {"(;SU[Standard];B[])", Problem::BadMove, "node 2: "},
      {"(;SU[Standard];B[c8-c6];W[a7-c7];B[b8-b6];W[h7-g7])", Problem::IllegalMove, "node 5: "},
      {"(;SU[Standard];B[c8-c6])(;GM[1];B[zz])", Problem::WrongGame, "game 2, node 1: "},
      {"(;SU[Standard])(;SU[Standard];W[c8-c6])", Problem::IllegalMove, "game 2, node 2: "},
  };
  for (const MalformedCase& c : cases) {
    const Game game = ReadSgf(c.text);
    EXPECT_EQ(game.problem, c.problem) << c.text << ": " << game.message;
    EXPECT_TRUE(game.message.starts_with(c.where)) << c.text << ": " << game.message;
    EXPECT_GT(game.message.size(), c.where.size()) << c.text;
    EXPECT_TRUE(game.record.positions.empty()) << c.text;
    EXPECT_TRUE(game.record.moves.empty()) << c.text;
  }
}

TEST(SgfTest, MessagesNameTheMoveAndWhatIsWrongWithIt) {
  EXPECT_EQ(ReadSgf("(;SU[Standard];B[c8-c5])").message,
            "node 2: B[c8-c5] is not a legal move for black");
  EXPECT_EQ(ReadSgf("(;SU[Standard];W[c8-c6])").message,
            "node 2: W[c8-c6]: no white piece stands on c8");
  EXPECT_EQ(ReadSgf("(;SU[Standard];B[c9-c6])").message, "node 2: cannot read the move B[c9-c6]");
  EXPECT_EQ(ReadSgf("(;GM[1])").message, "node 1: GM[1] is not Lines of Action, GM[9]");
  EXPECT_EQ(ReadSgf("(;AB[a1]AW[A1])").message, "node 1: the square a1 is set up twice");
}

// Each node sets up a position and plays a move on it, two positions for a few bytes.
std::string TwoPositionsPerNode(std::size_t nodes) {
  std::string text = "(;SU[Standard]";
  for (std::size_t i = 0; i < nodes; ++i) text += i % 2 == 0 ? ";PL[B]B[b1-b3]" : ";PL[B]B[b3-b1]";
  return text + ")";
}

TEST(SgfTest, AGameOfMorePositionsThanTheLargestGameFileIsRefused) {
  const std::size_t nodes = (file_io::kMaxPositions - 1) / 2;
  const Game longest = ReadSgf(TwoPositionsPerNode(nodes));
  ASSERT_EQ(longest.problem, Problem::None) << longest.message;
  EXPECT_EQ(longest.record.positions.size(), file_io::kMaxPositions);
  const Game tooLong = ReadSgf(TwoPositionsPerNode(nodes + 1));
  EXPECT_EQ(tooLong.problem, Problem::TooLarge);
  EXPECT_EQ(tooLong.message, "node " + std::to_string(nodes + 2) + ": more than " +
                                 std::to_string(file_io::kMaxPositions) + " positions");
  EXPECT_TRUE(tooLong.record.positions.empty());
}

}  // namespace
}  // namespace loa::sgf
