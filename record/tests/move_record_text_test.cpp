#include "record/move_record_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/connection.h"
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

// How far the colour's pieces lie from their middle, summed: a side that brings it down
// is gathering its pieces.
int Spread(const Layout& layout, char piece) {
  int count = 0, sumX = 0, sumY = 0;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      if (layout[CellIndex(x, y)] != piece) continue;
      ++count;
      sumX += x;
      sumY += y;
    }
  }
  int spread = 0;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      if (layout[CellIndex(x, y)] == piece) {
        spread += std::abs(x * count - sumX) + std::abs(y * count - sumY);
      }
    }
  }
  return spread;
}

bool Wins(const Layout& after, Colour mover) {
  Position position{};
  SetupPosition(position, after);
  return WinnerAfterMove(position, mover) == mover;
}

// The colour's move: a winning one if it has one, else for black the one that gathers
// its pieces most, for white the first that does not win.
std::pair<Move, Layout> ChosenMove(const Layout& layout, Colour side) {
  const auto moves = LegalMoves(layout, PlayerNumber(side));
  auto chosen = moves.front();
  for (const auto& move : moves) {
    if (side == Colour::White && !Wins(move.second, side)) return move;
    if (side == Colour::Black && Wins(move.second, side)) return move;
    if (Spread(move.second, '0' + kBlack) < Spread(chosen.second, '0' + kBlack)) chosen = move;
  }
  return chosen;
}

// A whole game from the standard start that black wins by gathering its pieces.
GameRecord GameWonByBlack() {
  GameRecord game{{published::kStandard}, {}, Colour::Black};
  for (Colour side = Colour::Black; game.moves.size() < 200; side = Opponent(side)) {
    const auto [move, after] = ChosenMove(game.positions.back(), side);
    game.moves.push_back(move);
    game.positions.push_back(after);
    if (Wins(after, side)) break;
  }
  return game;
}

// The game as a blog prints it: black's moves numbered, white's answers after a comment
// numbered again with the ellipsis, both capture marks, annotations, the last move marked
// with '#' and the result after it.
std::string AsPrinted(const GameRecord& game) {
  const std::vector<std::string> annotations = {"", "!", "?", "!?", "?!", "!!", "??", "+"};
  std::string text = "{Played online; black to move first.}\n";
  for (std::size_t ply = 0; ply < game.moves.size(); ++ply) {
    const Move& move = *game.moves[ply];
    const std::string number = std::to_string(ply / 2 + 1);
    if (ply % 2 == 0) text += number + ". ";
    if (ply % 2 == 1 && ply % 3 == 0) text += "{a long\nthought} " + number + "\xE2\x80\xA6 ";
    if (ply % 2 == 1 && ply % 3 == 1) text += number + "... ";
    text += notation::MoveText(move, ply % 4 < 2 ? 'x' : ':');
    text += ply + 1 == game.moves.size() ? "#" : annotations[ply % annotations.size()];
    text += ply % 2 == 1 ? "\n" : " ";
  }
  return text + " 1-0\n";
}

TEST(MoveRecordTextTest, AWholePrintedGameLoadsAndEndsAsPrinted) {
  const GameRecord game = GameWonByBlack();
  ASSERT_GE(game.moves.size(), 20u);
  ASSERT_TRUE(Wins(game.positions.back(), Colour::Black));
  const std::string printed = AsPrinted(game);
  const ReadRecord read = ReadMoveRecord(printed);
  ASSERT_EQ(read.problem, "") << printed;
  EXPECT_EQ(read.game.positions, game.positions) << printed;
  EXPECT_EQ(read.game.moves, game.moves) << printed;
  EXPECT_EQ(read.game.sidesToMove.back(), Colour::White);
  EXPECT_EQ(FormatMoveRecord(read.game), FormatMoveRecord(game));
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

// Each record as players print it reads as the same game as the plain record.
TEST(MoveRecordTextTest, PrintedMarksReadAsThePlainRecord) {
  const std::string plain = "1. d1-d3 a4-c4\n2. c1xc4 a3xd3\n3. c8xa6\n";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"annotations", "1. d1-d3! a4-c4? 2. c1xc4!? a3xd3?! 3. c8xa6!!"},
      {"more annotations", "1. d1-d3?? a4-c4!! 2. c1xc4! a3xd3? 3. c8xa6??"},
      {"check and mate-like marks", "1. d1-d3+ a4-c4 2. c1xc4+! a3xd3 3. c8xa6#"},
      {"a mate-like mark with an annotation", "1. d1-d3 a4-c4 2. c1xc4 a3xd3 3. c8xa6#!"},
      {"both capture marks", "1. d1-d3 a4-c4 2. c1:c4 a3xd3 3. c8:a6"},
      {"capture marks in capitals, no mark at all", "1. D1-D3 a4-c4 2. C1XC4 a3-d3 3. c8-a6"},
      {"white wins", "1. d1-d3 a4-c4 2. c1xc4 a3xd3 3. c8xa6 1-0"},
      {"black wins, on a line of its own", "1. d1-d3 a4-c4 2. c1xc4 a3xd3 3. c8xa6\n0-1\n"},
      {"a draw", "1. d1-d3 a4-c4 2. c1xc4 a3xd3 3. c8xa6 1/2-1/2"},
      {"a draw with the half sign", "1. d1-d3 a4-c4 2. c1xc4 a3xd3 3. c8xa6 \xC2\xBD-\xC2\xBD"},
      {"an unfinished game", "1. d1-d3 a4-c4 2. c1xc4 a3xd3 3. c8xa6 *"},
      {"a resignation: the record ends before a win", "1. d1-d3 a4-c4 2. c1xc4 a3xd3 3. c8xa6 0-1"},
      {"continuation numbers with three dots", "1. d1-d3 1... a4-c4 2. c1xc4 2... a3xd3 3. c8xa6"},
      {"continuation numbers with the ellipsis",
       "1. d1-d3\n1\xE2\x80\xA6 a4-c4\n2. c1xc4\n2\xE2\x80\xA6 a3xd3\n3. c8xa6"},
      {"continuation numbers against the moves",
       "1.d1-d3 1...a4-c4 2.c1xc4 2\xE2\x80\xA6"
       "a3xd3 3.c8xa6"},
      {"comments between moves",
       "{A quiet opening} 1. d1-d3 {the usual} a4-c4 2. c1xc4 {wins a piece} 2... a3xd3 "
       "3. c8xa6 {and black connects}"},
      {"comments over several lines, against the moves",
       "1. d1-d3{first\nsecond\r\nthird}a4-c4\n{\n}\n2. c1xc4 a3xd3 {} 3. c8xa6"},
      {"a comment holding what would be moves and a layout line",
       "1. d1-d3 { 1... h3-e3?\nLayout: corner\n2. b8-b6 1-0 } a4-c4 2. c1xc4 a3xd3 3. c8xa6"},
      {"a comment after the result", "1. d1-d3 a4-c4 2. c1xc4 a3xd3 3. c8xa6 1-0 {resigns}"},
      {"everything at once",
       "1. d1-d3! {good} 1\xE2\x80\xA6 a4-c4?! 2. c1:c4+ 2... a3xd3 3. c8xa6# 1-0\n"},
  };
  const ReadRecord expected = ReadMoveRecord(plain);
  ASSERT_EQ(expected.problem, "");
  for (const auto& [name, text] : cases) {
    const ReadRecord read = ReadMoveRecord(text);
    ASSERT_EQ(read.problem, "") << name;
    EXPECT_EQ(read.game.positions, expected.game.positions) << name;
    EXPECT_EQ(read.game.moves, expected.game.moves) << name;
    EXPECT_EQ(read.game.sidesToMove, expected.game.sidesToMove) << name;
    EXPECT_EQ(FormatMoveRecord(read.game), plain) << name;
  }
}

// A result ends its game; the next game begins with its layout line.
TEST(MoveRecordTextTest, EachGameOfARecordMayEndWithItsResult) {
  const ReadRecord plain = ReadMoveRecord("1. d1-d3\nLayout: corner\n1. a2-e2\n");
  const ReadRecord printed =
      ReadMoveRecord("1. d1-d3 1-0 {time}\nLayout: corner\n{game two}\n1. a2-e2 *\n");
  ASSERT_EQ(plain.problem, "");
  ASSERT_EQ(printed.problem, "");
  EXPECT_EQ(printed.game.positions, plain.game.positions);
  EXPECT_EQ(printed.game.moves, plain.game.moves);
  EXPECT_EQ(GamesOf(printed.game).size(), 2u);
  EXPECT_EQ(FormatMoveRecord(printed.game), FormatMoveRecord(plain.game));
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
      {"1... b1-b3", "line 1: '1...' stands where move 1, black, is due"},
      {"1. b1-b3 h3-e3 2\xE2\x80\xA6 b8-b6",
       "line 1: '2\xE2\x80\xA6' stands where move 2, black, is due"},
      {"1. b1-b3 2... h3-e3", "line 1: '2...' stands where move 1, white, is due"},
      {"1. b1-b3 {one\ntwo\nthree} 3. h3-e3", "line 3: '3.' stands where move 1, white, is due"},
      {"1. b1-b3 {one\ntwo} h3-e3\n2. b8-b5#", "move 2, black: b8-b5 is not a legal move"},
      {"1. b1-b3 h3-e3\n\n1-0\nb8-b6", "line 4: 'b8-b6' follows the result '1-0'"},
      {"1. b1-b3 0-1 1-0", "line 1: '1-0' follows the result '0-1'"},
      {"1. b1-b3\n{ a note\nh3-e3", "line 2: the comment begun with '{' has no '}'"},
      {"1. b1-b3 } h3-e3", "move 1, white: cannot read '}'"},
      {"1. b1-b3 h3-e3 2-1", "move 2, black: cannot read '2-1'"},
      {"1. b1-b3 { Layout: corner } 1... h3-e3 2. b8-b6 Layout: corner",
       "move 2, white: cannot read 'Layout:'"},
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

// Without its layout line, a first game of no moves would vanish into the game after it.
TEST(MoveRecordTextTest, AnEmptyFirstGameIsWrittenWithItsLayoutWhenAGameFollows) {
  const ReadRecord read = ReadMoveRecord("1-0\nLayout: corner\n1. a2-e2\n");
  ASSERT_EQ(read.problem, "");
  ASSERT_EQ(GamesOf(read.game).size(), 2u);
  const std::string text = FormatMoveRecord(read.game);
  EXPECT_EQ(text, "Layout: standard\nLayout: corner\n1. a2-e2\n");
  const ReadRecord again = ReadMoveRecord(text);
  EXPECT_EQ(again.game.positions, read.game.positions);
  EXPECT_EQ(again.game.moves, read.game.moves);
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
