#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "messages/file_messages.h"
#include "record/file_io.h"
#include "record/game_file.h"

namespace loa::testing {
namespace {

// Two positions, neither a move from the other, taking turns: every position after the
// first is a set-up of its own, a square emptied and another filled.
GameRecord Alternating(std::size_t count) {
  Layout jumped = NormalLayout;
  std::swap(jumped[CellIndex(0, 1)], jumped[CellIndex(3, 3)]);
  GameRecord game;
  for (std::size_t i = 0; i < count; ++i) {
    game.positions.push_back(i % 2 == 0 ? NormalLayout : jumped);
  }
  game.moves.assign(count - 1, std::nullopt);
  return game;
}

struct LimitCase {
  const char* name;
  std::size_t positions;
  GameFormat format;
  WriteProblem problem;  // None for a game that is written and reads back
  const char* reason;    // how the message goes on, the amount left out
};

class GameFileLimitTest : public ::testing::TestWithParam<LimitCase> {};

// What the program writes it reads again: a game whose file the reader would refuse is
// refused before anything is written, and the message says how far it goes past the
// limit. Just below the limit, the file is written and reads back.
TEST_P(GameFileLimitTest, TheWriterRefusesWhatTheReaderWould) {
  const LimitCase& c = GetParam();
  const GameRecord game = Alternating(c.positions);
  const GameText text = TextOfGame(game, c.format);
  EXPECT_EQ(text.refusal.problem, c.problem);
  if (c.problem == WriteProblem::None) {
    const GameFileContents read = ReadGameText(text.text, c.format);
    ASSERT_TRUE(read.ok()) << read.detail;
    EXPECT_EQ(read.game.positions, game.positions);
    EXPECT_LE(text.text.size(), file_io::kMaxFileBytes);
    return;
  }
  EXPECT_TRUE(text.text.empty());
  EXPECT_TRUE(messages::RefusalReason(text.refusal).starts_with(c.reason))
      << messages::RefusalReason(text.refusal);
  // Written as it is, the game would make a file that the reader refuses.
  const std::string unchecked = GameFileText(game, c.format);
  EXPECT_TRUE(unchecked.size() > file_io::kMaxFileBytes || !ReadGameText(unchecked, c.format).ok());
}

INSTANTIATE_TEST_SUITE_P(
    Limits, GameFileLimitTest,
    ::testing::Values(
        LimitCase{"LoaJustBelowTheSizeLimit", 720000, GameFormat::Loa, WriteProblem::None, ""},
        LimitCase{"LoaPastTheSizeLimit", 750000, GameFormat::Loa, WriteProblem::TooLarge,
                  "the file would take "},
        LimitCase{"SgfJustBelowWhatItsReaderKeeps", 440000, GameFormat::Sgf, WriteProblem::None,
                  ""},
        LimitCase{"SgfPastWhatItsReaderKeeps", 450000, GameFormat::Sgf, WriteProblem::Unreadable,
                  "Load Game could not read the file back: the properties of the main line take "
                  "more than 128 MB"},
        LimitCase{"SgfOfMorePositionsThanAnyFile", file_io::kMaxPositions + 1, GameFormat::Sgf,
                  WriteProblem::TooLong,
                  "it holds 932068 positions, and Load Game reads at most "
                  "932067"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace loa::testing
