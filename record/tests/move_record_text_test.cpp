#include "record/move_record_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/start_layouts.h"
#include "record/file_io.h"
#include "record/notation.h"
#include "record/published_setups.h"
#include "record/tests/legal_moves.h"

namespace loa::move_record_text {
namespace {

using loa::testing::LegalMoves;

// The moves as the reader gives them, "B b1-b3".
std::vector<std::string> MoveTexts(const GameRecord& game) {
  std::vector<std::string> texts;
  for (const auto& move : game.moves) {
    texts.push_back(!move ? "-"
                          : std::string(move->mover == Colour::White ? "W " : "B ") +
                                notation::MoveText(*move));
  }
  return texts;
}

// Twelve moves from the layout, the sides taking turns from the one given, each the
// side's first capture where it has one.
GameRecord GameFrom(const Layout& start, Colour first) {
  GameRecord game{{start}, {}, first};
  Colour side = first;
  for (int ply = 0; ply < 12; ++ply) {
    const auto moves = LegalMoves(game.positions.back(), PlayerNumber(side));
    auto chosen = moves.front();
    for (const auto& move : moves) {
      if (move.first.captures) chosen = move;
    }
    game.moves.push_back(chosen.first);
    game.positions.push_back(chosen.second);
    side = Opponent(side);
  }
  return game;
}

struct ReadCase {
  std::string name;
  std::string text;
  Layout start;
  std::vector<std::string> moves;
  Colour first;
};

TEST(MoveRecordTextTest, RecordsAsPlayersPublishThemAreRead) {
  const Layout& corner = FindStartLayout("corner")->layout;
  const std::vector<ReadCase> cases = {
      {"the standard start, black first",
       "1. b1-b3 h3-e3\n2. b8-b6 h7-f7\n",
       published::kStandard,
       {"B b1-b3", "W h3-e3", "B b8-b6", "W h7-f7"},
       Colour::Black},
      {"one line, no numbers, no line break at the end",
       "b1-b3 h3-e3 b8-b6",
       published::kStandard,
       {"B b1-b3", "W h3-e3", "B b8-b6"},
       Colour::Black},
      {"numbers against the moves, capitals, annotations, blank lines and CR LF",
       "\r\n1.B1-B3 h3-e3!\r\n\r\n2.b8-b6+ H7-F7?\r\n",
       published::kStandard,
       {"B b1-b3", "W h3-e3", "B b8-b6", "W h7-f7"},
       Colour::Black},
      {"captures marked with x and with :, or not at all",
       "1. d1xd3 a4-c4 2. c1:c4 a3-d3 3. c8xa6",
       published::kStandard,
       {"B d1-d3", "W a4-c4", "B c1xc4", "W a3xd3", "B c8xa6"},
       Colour::Black},
      {"a byte-order mark",
       "\xEF\xBB\xBF"
       "1. b1-b3",
       published::kStandard,
       {"B b1-b3"},
       Colour::Black},
      {"an empty record", "", published::kStandard, {}, Colour::Black},
      {"a layout of the program's own, white first",
       "Layout: corner\n1. a2-e2 a8xa3\n",
       corner,
       {"W a2-e2", "B a8xa3"},
       Colour::White},
      {"the layout line in any case, after blank lines",
       "\n  LAYOUT:  Normal \n1. b1-b3",
       NormalLayout,
       {"W b1-b3"},
       Colour::White},
      {"the published starts by name",
       "Layout: scrambled-eggs\n",
       published::kScrambledEggs,
       {},
       Colour::Black},
      {"the standard start by name",
       "Layout: standard\n1. b1-b3",
       published::kStandard,
       {"B b1-b3"},
       Colour::Black},
  };
  for (const ReadCase& c : cases) {
    const ReadRecord read = ReadMoveRecord(c.text);
    ASSERT_EQ(read.problem, "") << c.name;
    ASSERT_FALSE(read.game.positions.empty()) << c.name;
    EXPECT_EQ(read.game.positions.front(), c.start) << c.name;
    EXPECT_EQ(MoveTexts(read.game), c.moves) << c.name;
    EXPECT_EQ(read.game.positions.size(), c.moves.size() + 1) << c.name;
    EXPECT_EQ(read.game.firstSideToMove, c.first) << c.name;
  }
}

TEST(MoveRecordTextTest, TheFirstWrongMoveIsNamedByItsNumberAndColour) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"1. b1-b3 h3-e3\n2. b8-b5", "move 2, black: b8-b5 is not a legal move"},
      {"1. b1-b3 b8-b6", "move 1, white: no white piece stands on b8"},
      {"1. b1-b3 h3-e3 2. b8-b6 h7f7", "move 2, white: cannot read 'h7f7'"},
      {"1. b1-b3 h3-e3 2. b8-b6 h7-f7 resign", "move 3, black: cannot read 'resign'"},
      {"1. " + std::string(1000, 'b'), "move 1, black: cannot read 'bbbbbbbbbbbbbbbbbbbb...'"},
      {"Layout: corner\n1. a8-a6", "move 1, white: no white piece stands on a8"},
      {"1. b1-b3 h3-e3\n3. b8-b6", "line 2: '3.' stands where move 2, black, is due"},
      {"1. b1-b3 2. h3-e3", "line 1: '2.' stands where move 1, white, is due"},
      {"Layout: checkers\n1. b1-b3",
       "line 1: 'checkers' names no layout; the layouts are standard, scrambled-eggs, normal, "
       "border, interlaced, corner, why-not, fast-normal"},
      {"1. b1-b3\nLayout: corner\n2. a2-e2", "line 3: '2.' stands where move 1, white, is due"},
  };
  for (const auto& [text, message] : cases) {
    const ReadRecord read = ReadMoveRecord(text);
    EXPECT_EQ(read.problem, message) << text;
    EXPECT_TRUE(read.game.positions.empty()) << text;
    EXPECT_TRUE(read.game.moves.empty()) << text;
  }
}

// A piece sent back and forth makes a game as long as the largest game file, and one
// move more is refused.
TEST(MoveRecordTextTest, AGameOfMorePositionsThanTheLargestGameFileIsRefused) {
  std::string text;
  for (std::size_t move = 0; move + 1 < file_io::kMaxPositions; ++move) {
    text += move % 4 == 0   ? "b1-b3 "
            : move % 4 == 1 ? "a2-c2 "
            : move % 4 == 2 ? "b3-b1 "
                            : "c2-a2 ";
  }
  const ReadRecord longest = ReadMoveRecord(text);
  ASSERT_EQ(longest.problem, "");
  EXPECT_EQ(longest.game.positions.size(), file_io::kMaxPositions);
  const ReadRecord tooLong = ReadMoveRecord(text + "b1-b3");
  EXPECT_TRUE(tooLong.tooLong);
  EXPECT_EQ(tooLong.problem, "move " + std::to_string(file_io::kMaxPositions / 2 + 1) +
                                 ", black: more than " + std::to_string(file_io::kMaxPositions) +
                                 " positions");
  EXPECT_TRUE(tooLong.game.positions.empty());
}

TEST(MoveRecordTextTest, GamesFromEveryNamedStartAreWrittenAndReadBackUnchanged) {
  std::vector<std::pair<Layout, Colour>> starts = {{published::kStandard, Colour::Black},
                                                   {published::kScrambledEggs, Colour::Black}};
  for (const StartLayout& start : StartLayouts()) starts.push_back({start.layout, Colour::White});
  for (const auto& [layout, first] : starts) {
    const GameRecord game = GameFrom(layout, first);
    ASSERT_EQ(WhyNotAMoveRecord(game), "");
    const std::string text = FormatMoveRecord(game);
    const ReadRecord read = ReadMoveRecord(text);
    ASSERT_EQ(read.problem, "") << text;
    EXPECT_EQ(read.game.positions, game.positions) << text;
    EXPECT_EQ(read.game.moves, game.moves) << text;
    EXPECT_EQ(read.game.firstSideToMove, first) << text;
    EXPECT_EQ(FormatMoveRecord(read.game), text);
  }
}

TEST(MoveRecordTextTest, ARecordIsWrittenOneNumberALineWithItsLayoutNamed) {
  const ReadRecord standard = ReadMoveRecord("1. d1xd3 a4-c4 2. c1:c4 a3-d3 3. c8xa6");
  ASSERT_EQ(standard.problem, "");
  EXPECT_EQ(FormatMoveRecord(standard.game), "1. d1-d3 a4-c4\n2. c1xc4 a3xd3\n3. c8xa6\n");
  const ReadRecord corner = ReadMoveRecord("layout: CORNER\n1. a2-e2");
  ASSERT_EQ(corner.problem, "");
  EXPECT_EQ(FormatMoveRecord(corner.game), "Layout: corner\n1. a2-e2\n");
  EXPECT_EQ(FormatMoveRecord(ReadMoveRecord("").game), "");
}

TEST(MoveRecordTextTest, GamesThatARecordCannotHoldAreRefusedWithTheReason) {
  const GameRecord played = GameFrom(NormalLayout, Colour::White);
  GameRecord setUp = played;
  setUp.moves[3].reset();
  GameRecord outOfTurn = played;
  outOfTurn.positions.resize(3);
  outOfTurn.moves.resize(2);
  outOfTurn.positions.push_back(LegalMoves(outOfTurn.positions.back(), kBlack).front().second);
  outOfTurn.moves.push_back(LegalMoves(outOfTurn.positions[2], kBlack).front().first);
  Layout unnamed = NormalLayout;
  unnamed[CellIndex(1, 0)] = '0';
  const std::vector<std::pair<GameRecord, std::string>> cases = {
      {setUp, "position 5 is set up, not reached by a move"},
      {outOfTurn, "position 4 is reached by a move of black where white was to move"},
      {GameRecord{{NormalLayout}, {}, Colour::Black},
       "it begins from the normal start with black to move, where white begins"},
      {GameRecord{{published::kStandard}, {}, Colour::White},
       "it begins from the standard start with white to move, where black begins"},
      {GameRecord{{unnamed}, {}, Colour::White},
       "its first position is none of the starts that a move record names"},
  };
  for (const auto& [game, reason] : cases) EXPECT_EQ(WhyNotAMoveRecord(game), reason);
}

}  // namespace
}  // namespace loa::move_record_text
