#include "record/notation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/start_layouts.h"
#include "record/tests/legal_moves.h"
#include "testing/positions.h"

namespace loa::notation {
namespace {

using loa::testing::FromLayout;
using loa::testing::LayoutWith;
using loa::testing::LegalMoves;

Square At(int x, int y) {
  return Square{static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
}

TEST(NotationTest, SquaresAreNamedFromTheLeftAndFromTheBottom) {
  const std::vector<std::pair<Square, std::string>> cases = {
      {At(2, 0), "c8"}, {At(0, 0), "a8"}, {At(7, 0), "h8"},
      {At(0, 7), "a1"}, {At(7, 7), "h1"}, {At(3, 4), "d4"},
  };
  for (const auto& [square, text] : cases) {
    EXPECT_EQ(SquareText(square), text);
    const std::optional<Square> read = ReadSquare(text);
    ASSERT_TRUE(read) << text;
    EXPECT_TRUE(*read == square) << text;
  }
}

TEST(NotationTest, EverySquareReadsBackInEitherCase) {
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      std::string text = SquareText(At(x, y));
      const std::optional<Square> lower = ReadSquare(text);
      text[0] = static_cast<char>(text[0] - 'a' + 'A');
      const std::optional<Square> upper = ReadSquare(text);
      ASSERT_TRUE(lower && upper) << text;
      EXPECT_TRUE(*lower == At(x, y) && *upper == At(x, y)) << text;
    }
  }
}

Move MoveOf(Square from, Square to, bool captures) {
  return Move{Colour::White, from, to, captures, 0, kDown};
}

TEST(NotationTest, MovesAreWrittenWithADashAndCapturesWithTheMarkAsked) {
  EXPECT_EQ(MoveText(MoveOf(At(2, 0), At(2, 2), false)), "c8-c6");
  EXPECT_EQ(MoveText(MoveOf(At(2, 0), At(0, 2), true)), "c8xa6");
  EXPECT_EQ(MoveText(MoveOf(At(2, 0), At(0, 2), true), ':'), "c8:a6");
  EXPECT_EQ(MoveText(MoveOf(At(2, 0), At(2, 2), false), ':'), "c8-c6");
}

struct ReadCase {
  std::string text;
  std::optional<std::string> read;  // the move as written back, with '-' between the squares
};

TEST(NotationTest, MovesAreReadWithAnySeparatorCaseAndTrailingAnnotations) {
  const std::vector<ReadCase> cases = {
      {"c8-c6", "c8-c6"},        {"C8-C6", "c8-c6"},       {"c8xa6", "c8-a6"},
      {"c8Xa6", "c8-a6"},        {"c8:a6", "c8-a6"},       {"c8-c6+", "c8-c6"},
      {"c8-c6!?", "c8-c6"},      {"h1xa8+!", "h1-a8"},     {"a1-h8?", "a1-h8"},
      {"", std::nullopt},        {"c8", std::nullopt},     {"c8-c", std::nullopt},
      {"c8c6", std::nullopt},    {"i1-a1", std::nullopt},  {"a0-a1", std::nullopt},
      {"a9-a1", std::nullopt},   {"c8_c6", std::nullopt},  {"c8--c6", std::nullopt},
      {"+c8-c6", std::nullopt},  {"c8-c6x", std::nullopt}, {" c8-c6", std::nullopt},
      {"c8-c6!x", std::nullopt}, {"+!?", std::nullopt},    {"d4-d6#", "d4-d6"},
      {"c8xa6#!", "c8-a6"},      {"#c8-c6", std::nullopt}, {"c8-#c6", std::nullopt},
  };
  for (const ReadCase& c : cases) {
    const std::optional<WrittenMove> move = ReadMove(c.text);
    EXPECT_EQ(move.has_value(), c.read.has_value()) << c.text;
    if (move && c.read) {
      EXPECT_EQ(SquareText(move->from) + "-" + SquareText(move->to), *c.read) << c.text;
    }
  }
}

// What the board makes of a written move.
enum class Outcome { Moved, Captured, NoPieceOfPlayer, Illegal };

Outcome OutcomeOf(const CheckedMove& checked) {
  if (checked.check == MoveCheck::NoPieceOfPlayer) return Outcome::NoPieceOfPlayer;
  if (!checked.move) return Outcome::Illegal;
  return checked.move->captures ? Outcome::Captured : Outcome::Moved;
}

Outcome Check(const Position& position, int player, Square from, Square to) {
  return OutcomeOf(CheckMove(position, ColourOfPlayer(player), WrittenMove{from, to}));
}

struct PlayCase {
  std::string move;
  int player;
  Outcome check;
};

TEST(NotationTest, CheckingAMoveFollowsTheRules) {
  const std::vector<PlayCase> cases = {
      {"c8-c6", kWhite, Outcome::Moved},
      {"c8-a6", kWhite, Outcome::Captured},  // the diagonal holds two pieces
      {"b8-h8", kWhite, Outcome::Moved},     // six on the row, over five of its own
      {"a7-c7", kBlack, Outcome::Moved},
      {"a7-c7", kWhite, Outcome::NoPieceOfPlayer},
      {"c8-c6", kBlack, Outcome::NoPieceOfPlayer},
      {"d5-d3", kWhite, Outcome::NoPieceOfPlayer},  // an empty square
      {"c8-c7", kWhite, Outcome::Illegal},          // too short for the two on the column
      {"c8-c5", kWhite, Outcome::Illegal},          // too long
      {"c8-d6", kWhite, Outcome::Illegal},          // not a line
      {"c8-c8", kWhite, Outcome::Illegal},          // no direction
      {"c8-e6", kWhite, Outcome::Moved},            // c8 and h3 on the diagonal
      {"c8-f5", kWhite, Outcome::Illegal},          // too far along it
      {"c8-b7", kWhite, Outcome::Illegal},          // the diagonal holds two, so too short
  };
  for (const PlayCase& c : cases) {
    const std::optional<WrittenMove> move = ReadMove(c.move);
    ASSERT_TRUE(move) << c.move;
    const Position position = FromLayout(NormalLayout);
    EXPECT_EQ(Check(position, c.player, move->from, move->to), c.check) << c.move;
  }
}

TEST(NotationTest, APieceMayNotJumpAnEnemyNorLandOnItsOwn) {
  // Row 8: a white piece on a8 and on c8, a black one on b8; column a: a8 and a6 white.
  const Layout layout = LayoutWith({{0, 0, '1'}, {2, 0, '1'}, {1, 0, '2'}, {0, 2, '1'}});
  const Position position = FromLayout(layout);
  EXPECT_EQ(Check(position, kWhite, At(0, 0), At(3, 0)), Outcome::Illegal);  // jumps b8
  EXPECT_EQ(Check(position, kWhite, At(0, 0), At(0, 2)), Outcome::Illegal);  // onto a6
  EXPECT_EQ(Check(position, kBlack, At(1, 0), At(1, 1)), Outcome::Moved);    // alone on b
}

TEST(NotationTest, TheMoveBetweenTwoPositionsIsFoundForTheColourThatMadeIt) {
  for (const StartLayout& start : StartLayouts()) {
    for (const int player : {kWhite, kBlack}) {
      const auto moves = LegalMoves(start.layout, player);
      ASSERT_FALSE(moves.empty()) << start.menuText;
      for (const auto& [move, after] : moves) {
        const std::string shown = std::string(start.menuText) + " " + MoveText(move);
        const std::optional<Move> found = MoveBetween(start.layout, after);
        ASSERT_TRUE(found) << shown;
        EXPECT_EQ(found->mover, ColourOfPlayer(player)) << shown;
        EXPECT_EQ(MoveText(*found), MoveText(move)) << shown;
      }
    }
  }
}

TEST(NotationTest, PositionsThatAreNotOneMoveApartHaveNoMoveBetweenThem) {
  const Layout& border = FindStartLayout("border")->layout;
  const Layout twoMoves = LegalMoves(LegalMoves(NormalLayout, kWhite)[0].second, kBlack)[0].second;
  const std::vector<std::pair<Layout, Layout>> cases = {
      {NormalLayout, NormalLayout},  // no move at all
      {NormalLayout, border},        // a new game
      {NormalLayout, twoMoves},
  };
  for (const auto& [before, after] : cases) {
    EXPECT_FALSE(MoveBetween(before, after));
  }
}

}  // namespace
}  // namespace loa::notation
