#include "record/game_file_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/file_io.h"

namespace loa::game_file_format {
namespace {

// Sixteen distinct rows: row i holds one piece at place i % 8, white for the first eight
// and black for the others.
std::string Row(int i) {
  std::string row(8, '0');
  row[i % 8] = i < 8 ? '1' : '2';
  return row;
}

std::string Repeated(std::string_view row, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += std::string(row) + "\n";
  return text;
}

// The rows from..to-1, each followed by the separator.
std::string Rows(int from, int to, std::string_view separator = "\n") {
  std::string text;
  for (int i = from; i < to; ++i) text += Row(i) + std::string(separator);
  return text;
}

Layout LayoutOfRows(int from) {
  Layout layout{};
  for (int i = 0; i < 8; ++i) {
    const std::string row = Row(from + i);
    std::copy(row.begin(), row.end(), layout.begin() + i * 8);
  }
  return layout;
}

struct TokenCase {
  std::string name;
  std::string text;
  std::vector<int> positionsFirstRow;  // for each position read, the Row() it starts with
};

void PrintTo(const TokenCase& c, std::ostream* out) {
  *out << c.name;
}

std::vector<TokenCase> TokenCases() {
  const std::string longToken(300, '0');
  const std::string longTokenEndingInARow = std::string(255, 'x') + Row(0);
  return {
      {"Empty", "", {}},
      {"HeaderAndTrailerOnly", std::string(kHeader) + std::string(kTrailer), {}},
      {"EightRows", Rows(0, 8), {0}},
      {"SixteenRowsOnOneLine", Rows(0, 16, " "), {0, 8}},
      {"NinthRowDropped", Rows(0, 9), {0}},
      {"SevenRowsMakeNothing", Rows(0, 7), {}},
      {"LastRowBeforeLineBreakCountsOnce", Rows(0, 7) + Row(7) + "\n", {0}},
      {"LastRowWithoutLineBreak", Rows(0, 7) + Row(7), {0}},
      {"CrLfLineEnds", Rows(0, 8, "\r\n"), {0}},
      {"EveryKindOfWhiteSpace",
       Rows(0, 2, "\t") + Rows(2, 4, "\v") + Rows(4, 6, "\f") + Rows(6, 8, " \r\n "),
       {0}},
      {"RowsCountedAcrossOtherTokens",
       "// Move = 1 \n" + Rows(0, 3) + "// Move = 2 \n" + Rows(3, 8),
       {0}},
      {"SevenAndNineCharactersAreNoRows", Rows(0, 7) + "0000000 000000000\n", {}},
      {"FirstCharacterOtherThan012", Rows(0, 7) + "30000000 a0000000 -0000000\n", {}},
      {"RowsWithoutSpaceBetweenAreOneToken", Rows(0, 6) + Row(6) + Row(7), {}},
      {"TokenOf300Characters", Rows(0, 7) + longToken + "\n", {}},
      {"LongTokenEndingLikeARow", Rows(0, 7) + longTokenEndingInARow + "\n", {}},
      {"LongTokenDoesNotDisturbTheCount", Rows(0, 4) + longToken + " " + Rows(4, 8), {0}},
  };
}

class TokenTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenTest, ReadsExactlyTheCompletePositions) {
  const ParsedGame game = ParseGame(GetParam().text);
  EXPECT_EQ(game.problem, ReadProblem::None);
  std::vector<Layout> expected;
  for (int firstRow : GetParam().positionsFirstRow) expected.push_back(LayoutOfRows(firstRow));
  EXPECT_EQ(game.layouts, expected);
}

INSTANTIATE_TEST_SUITE_P(Tokens, TokenTest, ::testing::ValuesIn(TokenCases()),
                         [](const auto& info) { return info.param.name; });

struct RefusalCase {
  std::string name;
  std::string text;
  ReadProblem problem;
  int problemAt;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.name;
}

std::vector<RefusalCase> RefusalCases() {
  const std::string seventeenWhite =
      Repeated("11111111", 2) + Repeated("10000000", 1) + Repeated("00000000", 5);
  const std::string allBlack = Repeated("22222222", 8);
  return {
      {"LetterInARow", Rows(0, 8) + Rows(0, 2) + "0100x000\n", ReadProblem::BadRowCharacter, 11},
      {"DigitThreeInARow", "03000000\n", ReadProblem::BadRowCharacter, 1},
      {"BadRowInAGroupThatWouldBeDropped", Rows(0, 8) + "1234567 01234567\n",
       ReadProblem::BadRowCharacter, 9},
      {"SeventeenWhitePieces", Rows(0, 8) + seventeenWhite, ReadProblem::TooManyPieces, 2},
      {"SixtyFourBlackPieces", allBlack, ReadProblem::TooManyPieces, 1},
  };
}

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, RefusesTheWholeText) {
  const ParsedGame game = ParseGame(GetParam().text);
  EXPECT_EQ(game.problem, GetParam().problem);
  EXPECT_EQ(game.problemAt, GetParam().problemAt);
  EXPECT_TRUE(game.layouts.empty());
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusalTest, ::testing::ValuesIn(RefusalCases()),
                         [](const auto& info) { return info.param.name; });

TEST(FormatTest, SixteenPiecesOfAColourAreAccepted) {
  const std::string text =
      Repeated("11111111", 2) + Repeated("22222222", 2) + Repeated("00000000", 4);
  const ParsedGame game = ParseGame(text);
  EXPECT_EQ(game.problem, ReadProblem::None);
  EXPECT_EQ(game.layouts.size(), 1u);
}

TEST(FormatTest, ReadsBackWhatItWrites) {
  const std::vector<Layout> layouts = {NormalLayout, LayoutOfRows(3)};
  const ParsedGame game = ParseGame(FormatGame(layouts));
  EXPECT_EQ(game.layouts, layouts);
}

// No file within the size cap holds more positions; a text may.
TEST(FormatTest, ATextOfMorePositionsThanAnyFileIsRefused) {
  std::string position;
  for (int row = 0; row < 8; ++row) position += "00000000\n";
  std::string text;
  text.reserve(position.size() * (file_io::kMaxPositions + 1));
  for (std::size_t i = 0; i < file_io::kMaxPositions; ++i) text += position;
  EXPECT_EQ(ParseGame(text).layouts.size(), file_io::kMaxPositions);
  text += text.substr(0, position.size());
  const ParsedGame tooLong = ParseGame(text);
  EXPECT_EQ(tooLong.problem, ReadProblem::TooManyPositions);
  EXPECT_EQ(tooLong.problemAt, static_cast<int>(file_io::kMaxPositions) + 1);
  EXPECT_TRUE(tooLong.layouts.empty());
}

}  // namespace
}  // namespace loa::game_file_format
