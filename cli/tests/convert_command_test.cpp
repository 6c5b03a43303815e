#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "cli/tests/command_fixture.h"
#include "engine/start_layouts.h"
#include "record/game_file_format.h"
#include "record/notation.h"
#include "record/published_setups.h"
#include "record/sgf.h"
#include "record/tests/legal_moves.h"

namespace loa::cli {
namespace {

using loa::testing::LegalMoves;

// Two moves from the standard start, then a new game.
std::vector<Layout> ShortGame() {
  const Layout afterWhite = LegalMoves(NormalLayout, kWhite).front().second;
  const Layout afterBlack = LegalMoves(afterWhite, kBlack).front().second;
  return {NormalLayout, afterWhite, afterBlack, FindStartLayout("corner")->layout};
}

TEST_F(CommandTest, ConvertTakesAGameFileToSgfAndBackUnchanged) {
  const std::string loa = game_file_format::FormatGame(ShortGame());
  const std::string in = WriteFile("game.loa", loa);
  const Outcome there = Run({"convert", in, PathOf("game.SGF")});
  EXPECT_EQ(there.status, 0) << there.err;
  EXPECT_EQ(there.out + there.err, "");
  const std::string sgf = ReadBytes(PathOf("game.SGF"));
  EXPECT_TRUE(sgf.starts_with("(;FF[4]GM[9]SZ[8]AP[Lines Of Action:1.0]SU[Custom]AB[")) << sgf;
  const std::string firstMove =
      notation::MoveText(LegalMoves(NormalLayout, kWhite).front().first, ':');
  EXPECT_NE(sgf.find("\n;W[" + firstMove + "]\n;B["), std::string::npos) << sgf;

  const Outcome back = Run({"convert", PathOf("game.SGF"), PathOf("back.loa")});
  EXPECT_EQ(back.status, 0) << back.err;
  EXPECT_EQ(ReadBytes(PathOf("back.loa")), loa);
}

// Who played, the result, the date, the event and a resignation go from SGF to SGF with
// every game; a game file, which cannot hold them, is written without them.
TEST_F(CommandTest, ConvertKeepsTheGameInformationOfEveryGame) {
  const std::string told =
      "(;GM[9]SU[Standard]PB[Ann]PW[Bob \\] \\\\ Jr]RE[W+R]DT[2026-12-22]EV[Club];B[e1-e3]"
      ";B[resign])(;GM[9]GN[Second]PW[Cy]RE[Void]SU[Standard]PL[W];W[a2-c2])";
  const std::string in = WriteFile("told.sgf", told);
  const Outcome outcome = Run({"convert", in, PathOf("kept.sgf")});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const std::string kept = ReadBytes(PathOf("kept.sgf"));
  EXPECT_NE(kept.find("PB[Ann]PW[Bob \\] \\\\ Jr]RE[W+R]DT[2026-12-22]EV[Club]"), std::string::npos)
      << kept;
  EXPECT_NE(kept.find(";B[e1-e3]\n;B[resign])"), std::string::npos) << kept;
  const sgf::Game before = sgf::ReadSgf(told);
  const sgf::Game after = sgf::ReadSgf(kept);
  ASSERT_EQ(after.problem, sgf::Problem::None) << after.message;
  EXPECT_EQ(after.record.games, before.record.games);
  EXPECT_EQ(after.record.games[0].info.white, "Bob ] \\ Jr");
  EXPECT_EQ(after.record.games[1].info.result, "Void");
  EXPECT_EQ(after.record.positions, before.record.positions);

  const std::string second =
      WriteFile("second.sgf", "(;GM[9]PW[Cy]RE[W+]SU[Standard]PL[W];W[a2-c2])");
  const Outcome toLoa = Run({"convert", second, PathOf("second.loa")});
  EXPECT_EQ(toLoa.status, 0) << toLoa.err;
}

// A game file stores no side to move, so the hand-written game begins with white.
TEST_F(CommandTest, ConvertReadsHandWrittenSgf) {
  const std::string in =
      WriteFile("game.sgf", "(;GM[9]SU[Standard]PL[W]C[by hand]\n;W[a7-c7]\n;B[d8-d6!])\n");
  const Outcome outcome = Run({"convert", in, PathOf("game.loa")});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const game_file_format::ParsedGame game =
      game_file_format::ParseGame(ReadBytes(PathOf("game.loa")));
  ASSERT_EQ(game.layouts.size(), 3u);
  EXPECT_EQ(game.layouts[0], published::kStandard);
  EXPECT_EQ(game.layouts[2][CellIndex(2, 1)], '1');  // c7
  EXPECT_EQ(game.layouts[2][CellIndex(3, 2)], '2');  // d6
}

// Published games go to SGF and back as they were written; to the program's own files,
// which begin every game with white, they go only from a start where white begins.
TEST_F(CommandTest, ConvertTakesMoveRecordsToSgfAndGameFilesAndBack) {
  const std::string published = "1. b1-b3 h3-e3\n2. b8-b6 h7-f7\n";
  const std::string txt = WriteFile("published.txt", published);
  const Outcome toSgf = Run({"convert", txt, PathOf("published.sgf")});
  ASSERT_EQ(toSgf.status, 0) << toSgf.err;
  const std::string sgf = ReadBytes(PathOf("published.sgf"));
  EXPECT_NE(sgf.find("PL[B]\n;B[b1-b3]\n;W[h3-e3]\n;B[b8-b6]\n;W[h7-f7])"), std::string::npos)
      << sgf;
  const Outcome back = Run({"convert", PathOf("published.sgf"), PathOf("BACK.TXT")});
  ASSERT_EQ(back.status, 0) << back.err;
  EXPECT_EQ(ReadBytes(PathOf("BACK.TXT")), published);

  std::vector<Layout> twoMoves = ShortGame();
  twoMoves.pop_back();
  const std::string loa = game_file_format::FormatGame(twoMoves);
  const Outcome fromLoa = Run({"convert", WriteFile("game.loa", loa), PathOf("game.txt")});
  ASSERT_EQ(fromLoa.status, 0) << fromLoa.err;
  EXPECT_TRUE(ReadBytes(PathOf("game.txt")).starts_with("Layout: normal\n1. "))
      << ReadBytes(PathOf("game.txt"));
  const Outcome toLoa = Run({"convert", PathOf("game.txt"), PathOf("again.loa")});
  ASSERT_EQ(toLoa.status, 0) << toLoa.err;
  EXPECT_EQ(ReadBytes(PathOf("again.loa")), loa);
}

// A record copied from a page that prints games: a comment, the ellipsis before white's
// answers, annotations, both capture marks, the mate-like mark and the result.
TEST_F(CommandTest, ShowAndConvertReadAMoveRecordAsPrinted) {
  const std::string printed = WriteFile("printed.txt",
                                        "{Played online}\n1. d1-d3! 1\xE2\x80\xA6 a4-c4?!\n"
                                        "2. c1:c4+ {wins a piece} 2... a3xd3\n3. c8xa6# 1-0\n");
  const Outcome shown = Run({"show", printed});
  ASSERT_EQ(shown.status, 0) << shown.err;
  EXPECT_EQ(shown.err, "");
  EXPECT_NE(shown.out.find("Position 4, black c1xc4\n"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("Position 6, black c8xa6\n"), std::string::npos) << shown.out;
  EXPECT_EQ(shown.out.find("Position 7"), std::string::npos) << shown.out;

  const Outcome converted = Run({"convert", printed, PathOf("plain.txt")});
  ASSERT_EQ(converted.status, 0) << converted.err;
  EXPECT_EQ(converted.out + converted.err, "");
  EXPECT_EQ(ReadBytes(PathOf("plain.txt")), "1. d1-d3 a4-c4\n2. c1xc4 a3xd3\n3. c8xa6\n");
  const Outcome toSgf = Run({"convert", printed, PathOf("printed.sgf")});
  ASSERT_EQ(toSgf.status, 0) << toSgf.err;
  EXPECT_NE(ReadBytes(PathOf("printed.sgf")).find(";B[c1:c4]\n;W[a3:d3]\n;B[c8:a6])"),
            std::string::npos)
      << ReadBytes(PathOf("printed.sgf"));
}

// A record that goes on after its result, or leaves a comment open, is refused with the
// line where it goes wrong.
TEST_F(CommandTest, ConvertRefusesAPrintedRecordWithTheLineAtFault) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"1. d1-d3 a4-c4\n1-0\n2. c1xc4\n", "line 3: '2.' follows the result '1-0'"},
      {"1. d1-d3 a4-c4\n\n{ a note\n2. c1xc4\n", "line 3: the comment begun with '{' has no '}'"},
  };
  for (const auto& [text, problem] : cases) {
    const Outcome outcome = Run({"convert", WriteFile("bad.txt", text), PathOf("out.sgf")});
    EXPECT_EQ(outcome.status, 1) << text;
    EXPECT_TRUE(IsOneErrorLine(outcome.err)) << outcome.err;
    EXPECT_NE(outcome.err.find(problem), std::string::npos) << outcome.err;
    EXPECT_FALSE(fs::exists(PathOf("out.sgf"))) << text;
  }
}

// A .txt file that an older version saved holds a game file of the program's own.
TEST_F(CommandTest, ConvertReadsAGameFileSavedUnderATxtName) {
  const std::string loa = game_file_format::FormatGame(ShortGame());
  const Outcome outcome = Run({"convert", WriteFile("old.txt", loa), PathOf("old.loa")});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(ReadBytes(PathOf("old.loa")), loa);
}

TEST_F(CommandTest, ConvertUsageErrorsGetOneLineAndStatus2) {
  const std::vector<std::vector<std::string>> cases = {
      {"convert"},
      {"convert", "a.loa"},
      {"convert", "a.loa", "b.sgf", "c.sgf"},
      {"convert", "a.pgn", "b.sgf"},
      {"convert", "a.loa", "b"},
      {"convert", "--bogus", "b.sgf"},
  };
  ExpectUsageErrors(cases);
}

TEST_F(CommandTest, ConvertFileErrorsNameTheFileAndWriteNothing) {
  const std::string missing = PathOf("missing.sgf");
  const std::string illegal = WriteFile("illegal.sgf", "(;SU[Standard]\n;B[c8-c6]\n;B[c6-c2])");
  const std::string illegalTxt = WriteFile("illegal.txt", "1. b1-b3 h3-e3\n2. b8-b5\n");
  const std::string blackFirst = WriteFile("black.sgf", "(;FF[4]GM[9]SU[Standard];B[e1-e3])");
  const std::string blackFirstTxt = WriteFile("black.txt", "1. e1-e3");
  const std::string empty = WriteFile("empty.loa", "// LOA by Quillmore// End");
  const std::string bad = WriteFile("bad.loa", "0000000x");
  const std::string game = WriteFile("game.loa", game_file_format::FormatGame(ShortGame()));
  const std::string nowhere = PathOf("no-such-folder/out.sgf");
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {missing, PathOf("out.loa"), missing},
      {PathOf("missing.loa"), PathOf("out.sgf"), PathOf("missing.loa")},
      {illegal, PathOf("out.loa"), "node 3: B[c6-c2]"},
      {illegalTxt, PathOf("out.sgf"), "move 2, black: b8-b5 is not a legal move"},
      {blackFirst, PathOf("out.loa"), "begins with black to move"},
      {blackFirstTxt, PathOf("out.loa"), "begins with black to move"},
      {game, PathOf("out.txt"), "position 4 is set up, not reached by a move"},
      {empty, PathOf("out.sgf"), empty},
      {bad, PathOf("out.sgf"), bad},
      {game, nowhere, nowhere},
  };
  for (const auto& [in, out, named] : cases) {
    const Outcome outcome = Run({"convert", in, out});
    EXPECT_EQ(outcome.status, 1) << in;
    EXPECT_EQ(outcome.out, "") << in;
    EXPECT_TRUE(IsOneErrorLine(outcome.err)) << in << ": " << outcome.err;
    EXPECT_NE(outcome.err.find(named), std::string::npos) << outcome.err;
    EXPECT_FALSE(fs::exists(out)) << in;
  }
}

}  // namespace
}  // namespace loa::cli
