#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/legal_moves.h"
#include "messages/file_messages.h"
#include "play/tests/game_fixture.h"
#include "record/game_file.h"
#include "testing/temporary_folder.h"

namespace loa::testing {
namespace {

namespace fs = std::filesystem;

// The histories a player makes, each saved in every format.
enum class Made { OneGame, TwoGames, NewLayout, SetUp, QuarterTurn, AnalysisValues };

// What a file of the format reads back of the history.
enum class Held {
  Everything,   // games, titles, positions, moves, sides to move and notes
  AllButNotes,  // a move record: everything but the notes
  Positions,    // a file of the program's own: the steps' positions
  Refused,      // nothing is written, and the message says what the format lacks
};

struct RoundTripCase {
  Made made;
  const char* file;
  Held held;
  const char* refusal = "";  // for a refused save, what the message says after the name
};

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Notes padded to one per position, so that a record that ends its notes early compares
// equal to one that lists the empty ones.
std::vector<PositionNote> NotesOf(const GameRecord& record) {
  std::vector<PositionNote> notes = record.notes;
  notes.resize(record.positions.size());
  return notes;
}

void ExpectSameGames(const GameRecord& read, const GameRecord& saved, Held held) {
  EXPECT_EQ(read.positions, saved.positions);
  EXPECT_EQ(read.moves, saved.moves);
  EXPECT_EQ(read.sidesToMove, saved.sidesToMove);
  EXPECT_EQ(read.firstSideToMove, saved.firstSideToMove);
  EXPECT_EQ(GamesOf(read), GamesOf(saved));
  if (held == Held::Everything) {
    EXPECT_EQ(NotesOf(read), NotesOf(saved));
  }
}

class GameFileRoundTripTest : public FreshGame {
 protected:
  void SetUp() override { folder_ = MakeTemporaryFolder("loa-round-trip-"); }
  void TearDown() override { fs::remove_all(folder_); }

  void Make(Made made) {
    switch (made) {
      case Made::OneGame:
        PlayThreeMoves();
        break;
      case Made::TwoGames:  // the standard new game records its first move as its start
        PlayThreeMoves();
        game->NewGame(LayoutNamed("Normal"));
        PlayMove(0, kDown);
        PlayMove(0, kRight);
        break;
      case Made::NewLayout:
        PlayMove(0, kDown);
        game->NewGame(LayoutNamed("Corner"));
        PlayFirstMove();
        break;
      case Made::SetUp:
        game->StartFrom(LayoutNamed("Border").layout, "Set-up position", Colour::Black);
        PlayFirstMove();
        break;
      case Made::QuarterTurn:
        PlayMove(0, kDown);
        game->Rotate();
        PlayMove(0, kDown);
        break;
      case Made::AnalysisValues:
        PlayThreeMoves();
        notes_ = {PositionNote{}, PositionNote{35, "best: a7-c7"}, PositionNote{},
                  PositionNote{-120, ""}};
        break;
    }
  }

  // The first of the side to move's legal moves, which any start has.
  void PlayFirstMove() {
    const Move move = LegalMoves(game->CurrentPosition(), game->SideToMove())[0];
    game->PlayHumanMove(move.from, move.to);
  }

  // The history as a record, with the notes given to the save.
  GameRecord Saved() const { return RecordOfSteps(game->Record().Steps(), notes_); }

  fs::path folder_;
  std::vector<PositionNote> notes_;
};

const char* NameOf(Made made) {
  constexpr const char* kNames[] = {"one game", "two games",      "a new layout",
                                    "a set-up", "a quarter turn", "analysis values"};
  return kNames[static_cast<int>(made)];
}

// Each history in each format either reads back move for move, as much as the format
// holds, or is refused before anything is written, with a message that says what the
// format cannot hold.
TEST_F(GameFileRoundTripTest, EveryFormatReadsBackWhatItHoldsOrRefusesBeforeWriting) {
  const std::vector<RoundTripCase> cases = {
      {Made::OneGame, "game.sgf", Held::Everything},
      {Made::OneGame, "game.txt", Held::AllButNotes},
      {Made::OneGame, "game.loa", Held::Positions},
      {Made::TwoGames, "game.sgf", Held::Everything},
      {Made::TwoGames, "game.txt", Held::AllButNotes},
      {Made::TwoGames, "game.loa", Held::Positions},
      {Made::NewLayout, "game.sgf", Held::Everything},
      {Made::NewLayout, "game.txt", Held::AllButNotes},
      {Made::NewLayout, "game.loa", Held::Positions},
      {Made::SetUp, "game.sgf", Held::Everything},
      {Made::SetUp, "game.txt", Held::Refused,
       ": a move record holds only games of moves from the starts it names, and game 2 begins "
       "from the border start with black to move, where white begins; nothing was written."},
      {Made::SetUp, "game.loa", Held::Positions},
      {Made::QuarterTurn, "game.sgf", Held::Everything},
      {Made::QuarterTurn, "game.txt", Held::Refused,
       ": a move record holds only games of moves from the starts it names, and position 3 is "
       "set up, not reached by a move; nothing was written."},
      {Made::QuarterTurn, "game.loa", Held::Positions},
      {Made::AnalysisValues, "game.sgf", Held::Everything},
      {Made::AnalysisValues, "game.txt", Held::AllButNotes},
      {Made::AnalysisValues, "game.loa", Held::Positions},
  };
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(std::string(NameOf(c.made)) + " as " + c.file);
    Restart();
    notes_.clear();
    Make(c.made);
    const std::string path = (folder_ / c.file).string();
    std::ofstream(path) << "the old game";
    const GameSaveResult saved = game->Save(path, notes_);
    if (c.held == Held::Refused) {
      EXPECT_FALSE(saved);
      EXPECT_EQ(messages::SaveProblem(path, saved),
                "Cannot save the game to the file \"" + path + "\"" + c.refusal);
      EXPECT_EQ(ReadText(path), "the old game");
      continue;
    }
    ASSERT_TRUE(saved) << messages::SaveProblem(path, saved);
    const GameFileContents read = ReadGameFile(path);
    ASSERT_TRUE(read.ok()) << messages::ReadProblem(path, read);
    if (c.held == Held::Positions) {
      std::vector<Layout> steps;
      for (const HistoryStep& step : game->Record().Steps())
        steps.push_back(LayoutOf(step.position));
      EXPECT_EQ(read.game.positions, steps);
      continue;
    }
    ExpectSameGames(read.game, Saved(), c.held);

    // Loaded behind a fresh start, the file's games are the history's again, the first
    // named after the file.
    GameRecord expected = Saved();
    expected.games.front().title = c.file;
    Restart();
    ASSERT_TRUE(game->Load(path).contents.ok());
    const GameRecord loaded = RecordOfSteps(game->Record().Steps().subspan(1));
    ExpectSameGames(loaded, expected, c.held);
  }
}

}  // namespace
}  // namespace loa::testing
