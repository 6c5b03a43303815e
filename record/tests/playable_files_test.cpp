// Every format of game file refuses a game that cannot be played, as the other ways into
// a game do, and reads a game that goes on after it was won.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/legal_moves.h"
#include "record/game_file.h"
#include "record/game_file_format.h"
#include "record/notation.h"
#include "record/sgf.h"
#include "testing/impossible_positions.h"

namespace loa::testing {
namespace {

// The game of a case: its start and the position after each of its moves.
GameRecord RecordOf(const DoorCase& c) {
  GameRecord game{{c.start}, {}, c.sideToMove};
  Position position = FromLayout(c.start);
  Colour side = c.sideToMove;
  for (const std::string& text : c.moves) {
    const std::optional<notation::WrittenMove> written = notation::ReadMove(text);
    const std::optional<Move> move = FindMove(position, side, written->from, written->to);
    Play(position, *move, kCellsOnly);
    game.moves.push_back(move);
    game.positions.push_back(LayoutOf(position));
    side = Opponent(side);
  }
  return game;
}

void ExpectVerdict(const GameFileContents& read, const DoorCase& c) {
  if (c.verdict == PositionProblem::None) {
    ASSERT_TRUE(read.ok()) << read.detail;
    EXPECT_EQ(read.game.positions.size(), c.moves.size() + 1);
    return;
  }
  EXPECT_EQ(read.problem, GameFileProblem::Unplayable);
  EXPECT_EQ(read.unplayable, c.verdict);
  EXPECT_EQ(read.problemAt, 1);
  EXPECT_TRUE(read.game.positions.empty());
}

class PlayableFilesTest : public ::testing::TestWithParam<DoorCase> {};

TEST_P(PlayableFilesTest, SgfGivesTheVerdictOfEveryDoor) {
  const DoorCase& c = GetParam();
  ExpectVerdict(ReadGameText(sgf::FormatSgf(RecordOf(c)), GameFormat::Sgf), c);
}

// A file of the program's own begins with white to move, as every case does.
TEST_P(PlayableFilesTest, LoaGivesTheVerdictOfEveryDoor) {
  const DoorCase& c = GetParam();
  ASSERT_EQ(c.sideToMove, Colour::White);
  ExpectVerdict(ReadGameText(game_file_format::FormatGame(RecordOf(c).positions), GameFormat::Loa),
                c);
}

INSTANTIATE_TEST_SUITE_P(Doors, PlayableFilesTest, ::testing::ValuesIn(DoorCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Past the win white takes black's last two pieces, and the board is set up afresh with
// black still without one, as a quarter turn of it is: none of this is refused.
TEST(PlayableFilesTest, AGamePastAWinMayLoseAColoursLastPieceAndBeTurned) {
  const char* text =
      "(;FF[4]GM[9]SZ[8]SU[Custom]AW[d6][e8]AB[a8][b8][d8]PL[W]\n;W[d6:d8]\n;B[b8-b7]\n;W[d8:a8]"
      "\n;B[b7-a6]\n;W[a8:a6]\n;AE[e8]AW[a5]PL[B])";
  const GameFileContents read = ReadGameText(text, GameFormat::Sgf);
  ASSERT_TRUE(read.ok()) << read.detail;
  EXPECT_EQ(read.game.positions.size(), 7u);
}

// A set-up in the middle of a game may join a colour, as a quarter turn of a won game
// does, but may not take a colour's last piece off the board.
TEST(PlayableFilesTest, ALaterSetupKeepsAPieceOfEachColour) {
  const char* joins = "(;FF[4]GM[9]SZ[8]SU[Custom]AW[d6][e8]AB[a8][b8][d8]PL[W]\n;AE[d8]PL[W])";
  EXPECT_TRUE(ReadGameText(joins, GameFormat::Sgf).ok());
  const char* empties =
      "(;FF[4]GM[9]SZ[8]SU[Custom]AW[d6][e8]AB[a8][b8][d8]PL[W]\n;AE[a8][b8][d8])";
  const GameFileContents read = ReadGameText(empties, GameFormat::Sgf);
  EXPECT_EQ(read.problem, GameFileProblem::Unplayable);
  EXPECT_EQ(read.unplayable, PositionProblem::NoBlack);
  EXPECT_EQ(read.problemAt, 2);
}

}  // namespace
}  // namespace loa::testing
