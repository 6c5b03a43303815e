#include "ai/play_styles.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/move_rules.h"

namespace loa {
namespace {

TEST(PlayStyles, AreTheFourMenuStylesWithTheirValues) {
  const struct {
    const char* name;
    int computer, human;
  } expected[] = {{"kamikaze", 1, 7}, {"calculator", 9, 9}, {"normal", 4, 6}, {"aggressor", 7, 1}};
  ASSERT_EQ(PlayStyles().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(PlayStyles()[i].name, expected[i].name);
    EXPECT_EQ(PlayStyles()[i].computerValue, expected[i].computer);
    EXPECT_EQ(PlayStyles()[i].humanValue, expected[i].human);
    EXPECT_EQ(FindPlayStyle(expected[i].name), &PlayStyles()[i]);
  }
  EXPECT_EQ(FindPlayStyle("Normal"), nullptr);
}

struct CaptureValueCase {
  const char* style;
  int whiteHuman, blackHuman;
  int white, black;
};

class CaptureValuesOfStyle : public ::testing::TestWithParam<CaptureValueCase> {};

TEST_P(CaptureValuesOfStyle, FollowWhoPlaysEachColour) {
  const CaptureValueCase& c = GetParam();
  const CaptureValues values =
      CaptureValuesFor(*FindPlayStyle(c.style), {c.whiteHuman != 0, c.blackHuman != 0});
  EXPECT_EQ(values[0], c.white);
  EXPECT_EQ(values[1], c.black);
}

INSTANTIATE_TEST_SUITE_P(Cases, CaptureValuesOfStyle,
                         ::testing::Values(CaptureValueCase{"normal", 1, 0, 6, 4},
                                           CaptureValueCase{"aggressor", 1, 0, 1, 7},
                                           CaptureValueCase{"kamikaze", 1, 0, 7, 1},
                                           CaptureValueCase{"normal", 0, 0, 4, 4},
                                           CaptureValueCase{"normal", 1, 1, 6, 6},
                                           CaptureValueCase{"calculator", 0, 1, 9, 9},
                                           CaptureValueCase{"aggressor", 0, 1, 7, 1}),
                         [](const auto& info) {
                           const CaptureValueCase& c = info.param;
                           return std::string(c.style) +
                                  (c.whiteHuman ? "_WhiteHuman" : "_WhiteComputer") +
                                  (c.blackHuman ? "_BlackHuman" : "_BlackComputer");
                         });

TEST(CaptureValuesOfStyle, WeightWhatTheCapturedColourLoses) {
  // Black taken on (2, 3), a square worth 12: a loss of 8 at capture value 4, of 3 at 9.
  for (const auto& [style, loss] : {std::pair{"normal", 8}, std::pair{"calculator", 3}}) {
    const CaptureValues values = CaptureValuesFor(*FindPlayStyle(style), {true, false});
    Layout layout;
    layout.fill('0');
    layout[CellIndex(2, 0)] = '1';
    layout[CellIndex(2, 3)] = '2';
    layout[CellIndex(2, 6)] = '1';
    layout[CellIndex(6, 6)] = '2';
    Position position{};
    SetupPosition(position, layout);
    const int before = position.score[1];
    ASSERT_EQ(TryMove(position, kWhite, 0, kDown, values), MoveResult::Captured);
    EXPECT_EQ(before - position.score[1], loss) << style;
  }
}

}  // namespace
}  // namespace loa
