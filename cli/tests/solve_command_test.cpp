#include "cli/solve_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ai/tests/solver_exhaustive.h"
#include "cli/engine_session.h"
#include "record/game_file.h"
#include "testing/positions.h"

namespace loa::cli {
namespace {

// White joins its three pieces by f6-d6; black's three are far apart.
const Position kWhiteNearlyJoined = testing::PositionWith({{2, 2, kWhite},
                                                           {2, 3, kWhite},
                                                           {5, 2, kWhite},
                                                           {7, 7, kBlack},
                                                           {7, 5, kBlack},
                                                           {0, 7, kBlack}});

TEST(SolveAnswer, NamesTheResultAndTheLine) {
  EXPECT_EQ(SolveAnswer(kWhiteNearlyJoined, Colour::White), "win 1 f6-d6");
  const std::string loss = SolveAnswer(kWhiteNearlyJoined, Colour::Black);
  EXPECT_EQ(loss.rfind("loss 2 ", 0), 0u) << loss;
  EXPECT_EQ(loss.substr(loss.size() - 6), " f6-d6") << loss;
}

TEST(SolveAnswer, GameAlreadyOverAndTooFewNodes) {
  const Position joined =
      testing::PositionWith({{3, 3, kWhite}, {3, 4, kWhite}, {0, 0, kBlack}, {7, 7, kBlack}});
  EXPECT_EQ(SolveAnswer(joined, Colour::Black), "loss 0");
  EXPECT_EQ(SolveAnswer(testing::StartPosition(), Colour::White, 1000), "unknown");
}

// The end of a self-play game: within 20,000 nodes the solver proves a white win of 11
// plies but cannot rule out shorter ones; the exhaustive search finds one of 7, which
// more nodes prove.
const Position kLongWinFound =
    PositionOf(MakeLayout("0000000000000000000201002000002100011120000221000000100000000000"));

TEST(SolveAnswer, SaysWhenTheLengthIsOnlyABound) {
  const std::string bound = SolveAnswer(kLongWinFound, Colour::White, 20'000);
  EXPECT_EQ(bound.rfind("win at most 11 ", 0), 0u) << bound;
  loa::testing::ExhaustiveSolver exhaustive;
  EXPECT_EQ(exhaustive.ShortestWin(kLongWinFound, Colour::White, Colour::White, 11), 7);
  const std::string exact = SolveAnswer(kLongWinFound, Colour::White);
  EXPECT_EQ(exact.rfind("win 7 ", 0), 0u) << exact;
}

TEST(SolveAnswer, AnswersTheEngineProtocol) {
  const std::string path = ::testing::TempDir() + "solve_command_test.loa";
  GameRecord game;
  game.positions.push_back(LayoutOf(kWhiteNearlyJoined));
  game.moves.push_back(std::nullopt);
  std::ofstream(path) << GameFileText(game, GameFormat::Loa);
  EngineSession session;
  EXPECT_EQ(session.Answer("loadgame " + path), "= \n\n");
  EXPECT_EQ(session.Answer("3 solve"), "=3 win 1 f6-d6\n\n");
  EXPECT_EQ(session.Answer("solve now"), "? usage: solve\n\n");
}

}  // namespace
}  // namespace loa::cli
