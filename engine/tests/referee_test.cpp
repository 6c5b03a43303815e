#include "engine/referee.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/positions.h"

namespace loa::testing {
namespace {

const Layout kWhiteShutIn = WhiteShutInCorners();
const Layout kWhiteJoined = LayoutWith({{3, 3, '1'}, {3, 4, '1'}, {0, 0, '2'}, {7, 7, '2'}});
const Layout kBothJoined = LayoutWith({{1, 1, '1'}, {2, 1, '1'}, {5, 5, '2'}, {6, 6, '2'}});
const Layout kOpen = LayoutWith({{1, 1, '1'}, {4, 5, '1'}, {2, 6, '2'}, {6, 2, '2'}});
const Layout kOtherOpen = LayoutWith({{1, 2, '1'}, {4, 5, '1'}, {2, 6, '2'}, {6, 2, '2'}});

struct RefereeCase {
  const char* name;
  Layout start;
  Colour firstToMove;
  std::vector<Layout> played;
  RefereeRules rules;
  GameOutcome outcome;
  std::optional<Colour> winner;
};

class RefereeTest : public ::testing::TestWithParam<RefereeCase> {};

TEST_P(RefereeTest, JudgesTheGameAsItStands) {
  const RefereeCase& c = GetParam();
  Referee referee(FromLayout(c.start), c.firstToMove, c.rules);
  for (const Layout& layout : c.played) referee.Played(FromLayout(layout));
  const Verdict verdict = referee.Judge();
  EXPECT_EQ(verdict.outcome, c.outcome);
  EXPECT_EQ(verdict.winner, c.winner);
  EXPECT_EQ(referee.Moves(), static_cast<int>(c.played.size()));
}

const RefereeRules kNoCap{0, RepetitionRule::Draw};
const RefereeRules kIgnoreRepetition{0, RepetitionRule::Ignore};
const std::vector<Layout> kThereAndBackTwice = {kOtherOpen, kOpen, kOtherOpen, kOpen};

INSTANTIATE_TEST_SUITE_P(
    Games, RefereeTest,
    ::testing::Values(
        RefereeCase{"OpenPosition", kOpen, Colour::White, {}, kNoCap, GameOutcome::Playing, {}},
        RefereeCase{"WhiteJustJoined",
                    kOpen,
                    Colour::White,
                    {kWhiteJoined},
                    kNoCap,
                    GameOutcome::Connected,
                    Colour::White},
        RefereeCase{"BothJoinedTheMoverFirst",
                    kOpen,
                    Colour::Black,
                    {kBothJoined},
                    kNoCap,
                    GameOutcome::Connected,
                    Colour::Black},
        RefereeCase{"SideToMoveHasNoMove",
                    kWhiteShutIn,
                    Colour::White,
                    {},
                    kNoCap,
                    GameOutcome::NoLegalMove,
                    {}},
        RefereeCase{"OnlyTheSideNotToMoveIsStuck",
                    kWhiteShutIn,
                    Colour::Black,
                    {},
                    kNoCap,
                    GameOutcome::Playing,
                    {}},
        RefereeCase{"SecondOccurrenceGoesOn",
                    kOpen,
                    Colour::White,
                    {kOtherOpen, kOpen, kOtherOpen},
                    kNoCap,
                    GameOutcome::Playing,
                    {}},
        RefereeCase{"ThirdOccurrenceDraws",
                    kOpen,
                    Colour::White,
                    kThereAndBackTwice,
                    kNoCap,
                    GameOutcome::Repetition,
                    {}},
        RefereeCase{"ThirdOccurrenceIgnored",
                    kOpen,
                    Colour::White,
                    kThereAndBackTwice,
                    kIgnoreRepetition,
                    GameOutcome::Playing,
                    {}},
        // The same board with the other side to move is another position: after three
        // moves each side has met it twice.
        RefereeCase{"SideToMoveCounts",
                    kOpen,
                    Colour::White,
                    {kOpen, kOpen, kOpen},
                    kNoCap,
                    GameOutcome::Playing,
                    {}},
        RefereeCase{"FourthBoardThirdWithWhiteToMove",
                    kOpen,
                    Colour::White,
                    {kOpen, kOpen, kOpen, kOpen},
                    kNoCap,
                    GameOutcome::Repetition,
                    {}},
        RefereeCase{"MoveCap",
                    kOpen,
                    Colour::White,
                    {kOtherOpen, kOpen},
                    RefereeRules{2, RepetitionRule::Draw},
                    GameOutcome::MoveCap,
                    {}},
        RefereeCase{"AWinAtTheCapCounts",
                    kOpen,
                    Colour::White,
                    {kOtherOpen, kWhiteJoined},
                    RefereeRules{2, RepetitionRule::Draw},
                    GameOutcome::Connected,
                    Colour::White}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace loa::testing
