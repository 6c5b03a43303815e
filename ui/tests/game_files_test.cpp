// Saving and loading games through the Open and Save As dialogs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/legal_moves.h"
#include "platform/test_driver.h"
#include "record/file_io.h"
#include "record/history.h"
#include "testing/file_names.h"
#include "testing/temporary_folder.h"
#include "ui/commands.h"
#include "ui/tests/game_window_fixture.h"

namespace loa::testing {
namespace {

namespace driver = platform::testing;

// What the system says of a file that is not there, in its own words.
std::string SystemReasonForMissing(const std::string& path) {
  const std::string cause = file_io::ReadWholeFile(path).cause;
  EXPECT_FALSE(cause.empty());
#ifndef _WIN32
  EXPECT_EQ(cause, "No such file or directory");
#endif
  return cause;
}

class GameFilesTest : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    folder = MakeTemporaryFolder("loa-ui-files-");
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    GameWindowTest::TearDown();
  }

  std::string PathOf(const char* name) const { return (folder / name).string(); }

  void PlayTwoMovesByHand() {
    PlayBothColoursByHand();
    ClickSquare(2, 1);
    ClickSquare(2, 3);
    ClickSquare(1, 2);
    ClickSquare(3, 2);
  }

  static int Nodes() { return static_cast<int>(game().Record().Steps().size()); }

  std::filesystem::path folder;
};

struct DialogCase {
  int commandId;
  platform::FileDialogKind kind;
};

class GameFileDialogTest : public GameFilesTest,
                           public ::testing::WithParamInterface<DialogCase> {};

// The program's own two filters, then SGF and move records (a game file goes by its
// name's extension). The Open dialog shows every kind of game first and proposes no
// name; the Save As dialog proposes "document1.loa".
TEST_P(GameFileDialogTest, AsksWithTheGameFileNameExtensionAndFilters) {
  Choose(GetParam().commandId);
  ASSERT_EQ(files.requests.size(), 1u);
  const platform::FileDialogRequest& request = files.requests[0];
  const bool open = GetParam().kind == platform::FileDialogKind::Open;
  EXPECT_EQ(request.kind, GetParam().kind);
  EXPECT_EQ(request.defaultExtension, "loa");
  EXPECT_EQ(request.initialName, open ? "" : "document1.loa");
  std::vector<std::pair<std::string, std::string>> expected = {
      {"Lines Of Actions (*.loa)", "*.loa"},
      {"All Files (*.*)", "*.*"},
      {"SGF games (*.sgf)", "*.sgf"},
      {"Move records (*.txt)", "*.txt"}};
  if (open) expected.insert(expected.begin(), {"All games", "*.loa;*.sgf;*.txt"});
  std::vector<std::pair<std::string, std::string>> filters;
  for (const platform::FileFilter& filter : request.filters)
    filters.emplace_back(filter.description, filter.pattern);
  EXPECT_EQ(filters, expected);
  EXPECT_TRUE(request.askBeforeOverwrite);
  EXPECT_FALSE(request.fileMustExist);
}

TEST_P(GameFileDialogTest, CancellingChangesNothing) {
  PlayTwoMovesByHand();
  const Layout before = LayoutOf(game().CurrentPosition());
  const int nodes = Nodes();
  Choose(GetParam().commandId);
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), before);
  EXPECT_EQ(Nodes(), nodes);
  EXPECT_EQ(Side(), 0);
  EXPECT_TRUE(messages.requests.empty());
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, GameFileDialogTest,
    ::testing::Values(DialogCase{commands::kLoadGame, platform::FileDialogKind::Open},
                      DialogCase{commands::kSaveGame, platform::FileDialogKind::SaveAs}));

TEST_F(GameFilesTest, SavingRightAfterTheStartWritesTheStartPosition) {
  files.answers.push_back(PathOf("start.loa"));
  Choose(commands::kSaveGame);
  std::ifstream file(PathOf("start.loa"));
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str().substr(0, 19), "// LOA by Quillmore");
  EXPECT_NE(text.str().find("02222220"), std::string::npos);
  EXPECT_EQ(text.str().substr(text.str().size() - 6), "// End");
  EXPECT_TRUE(messages.requests.empty());
}

TEST_F(GameFilesTest, ASavedGameLoadsBackBehindTheCursorAndReplaysToItsEnd) {
  PlayTwoMovesByHand();
  const Layout last = LayoutOf(game().CurrentPosition());
  files.answers.push_back(PathOf("game.loa"));
  Choose(commands::kSaveGame);

  Choose(commands::NewGame(0));
  ClickSquare(3, 1);
  files.answers.push_back(PathOf("game.loa"));
  Choose(commands::kLoadGame);
  EXPECT_TRUE(messages.requests.empty());
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), NormalLayout);
  EXPECT_EQ(Side(), 0);
  EXPECT_EQ(selection().pieceSelected, 0);
  EXPECT_EQ(game().Record().CursorPlace(), 0);

  // The three positions of the game, then the file's three, the first of them the start.
  ASSERT_EQ(Nodes(), 6);
  EXPECT_EQ(LayoutOf(game().Record().Steps()[3].position), NormalLayout);
  for (int step = 0; step < 5; ++step) Choose(commands::kReplay);
  EXPECT_TRUE(messages.requests.empty());
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), last);
  Choose(commands::kReplay);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"already at the end of the game"});
}

// The title names the file shown, as the desktop names a window's document, from a save
// or a load on, until a new game or a set-up; a load that fails leaves it as it was.
TEST_F(GameFilesTest, TheTitleNamesTheFileSavedOrLoadedUntilANewGame) {
  const auto title = [this] { return driver::WindowTitle(*window); };
  EXPECT_EQ(title(), "Lines Of Action");
  files.answers.push_back(PathOf("game.loa"));
  Choose(commands::kSaveGame);
  EXPECT_EQ(title(), "game.loa - Lines Of Action");
  files.answers.push_back(PathOf("other.sgf"));
  Choose(commands::kSaveGame);
  Choose(commands::NewGame(0));
  EXPECT_EQ(title(), "Lines Of Action");
  files.answers.push_back(PathOf("other.sgf"));
  Choose(commands::kLoadGame);
  EXPECT_EQ(title(), "other.sgf - Lines Of Action");
  files.answers.push_back(PathOf("missing.loa"));
  Choose(commands::kLoadGame);
  EXPECT_EQ(title(), "other.sgf - Lines Of Action");
  choices.answers.push_back(0);
  Choose(commands::kSetUpPosition);
  Choose(commands::kSetUpPosition);
  EXPECT_EQ(title(), "Lines Of Action");
}

TEST_F(GameFilesTest, LoadingRepaintsTheBoard) {
  files.answers.push_back(PathOf("game.loa"));
  Choose(commands::kSaveGame);
  ClickSquare(2, 1);
  files.answers.push_back(PathOf("game.loa"));
  Choose(commands::kLoadGame);
  EXPECT_EQ(CountColour(Drawn(), Piece(2, 1), kRed), 0);
}

TEST_F(GameFilesTest, AFileThatCannotBeReadIsReportedByNameAndChangesNothing) {
  PlayTwoMovesByHand();
  const Layout before = LayoutOf(game().CurrentPosition());
  const int nodes = Nodes();
  const std::string missing = PathOf("missing.loa");
  files.answers.push_back(missing);
  Choose(commands::kLoadGame);
  ASSERT_EQ(messages.requests.size(), 1u);
  EXPECT_EQ(messages.requests[0].text, "Cannot open the file \"" + missing + "\" for reading: " +
                                           SystemReasonForMissing(missing) + ".");
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), before);
  EXPECT_EQ(Nodes(), nodes);
}

TEST_F(GameFilesTest, AFileThatCannotBeWrittenIsReportedByName) {
  const std::string unwritable = PathOf("no-such-folder/game.loa");
  files.answers.push_back(unwritable);
  Choose(commands::kSaveGame);
  ASSERT_EQ(messages.requests.size(), 1u);
  EXPECT_NE(messages.requests[0].text.find(unwritable), std::string::npos);
  EXPECT_EQ(messages.requests[0].caption, "Lines Of Action");
}

// A save never replaces a read-only file, nor a folder with a file, and says which it met.
TEST_F(GameFilesTest, ASaveThatIsRefusedSaysWhy) {
  const std::string readOnly = PathOf("kept.loa");
  std::ofstream(readOnly) << "the old game";
  std::filesystem::permissions(readOnly, std::filesystem::perms(0444));
  const std::string folderTarget = PathOf("folder.loa");
  std::filesystem::create_directory(folderTarget);
  files.answers.push_back(readOnly);
  files.answers.push_back(folderTarget);
  Choose(commands::kSaveGame);
  Choose(commands::kSaveGame);
  ASSERT_EQ(messages.requests.size(), 2u);
  EXPECT_EQ(messages.requests[0].text,
            "Cannot save the game to the file \"" + readOnly + "\": it is read-only.");
  EXPECT_EQ(messages.requests[1].text,
            "Cannot save the game to the file \"" + folderTarget +
                "\": it is not a regular file, and it was left as it is.");
  EXPECT_TRUE(std::filesystem::is_directory(folderTarget));
  std::ifstream kept(readOnly);
  std::stringstream text;
  text << kept.rdbuf();
  EXPECT_EQ(text.str(), "the old game");
  // Windows would not remove the test's folder with a read-only file in it.
  std::filesystem::permissions(readOnly, std::filesystem::perms(0644));
}

// Values from a file are shown as text: its line breaks and control characters escaped.
TEST_F(GameFilesTest, AFileValueIsShownAsPrintableText) {
  const std::string path = PathOf("hostile.sgf");
  std::ofstream(path, std::ios::binary) << "(;GM[1\n\x1B[2J\tlong]SZ[8])";
  files.answers.push_back(path);
  Choose(commands::kLoadGame);
  ASSERT_EQ(messages.requests.size(), 1u);
  EXPECT_EQ(messages.requests[0].text,
            "The file \"" + path +
                "\" is not a Lines of Action SGF game: it holds a record of another game "
                "(GM[1\\n\\x1B[2J\\tlong]); Lines Of Action reads SGF of Lines of Action, "
                "GM[9].");
}

}  // namespace
}  // namespace loa::testing

namespace loa::testing {
namespace {

// The program started with a file, as the desktop starts it to open one.
class StartFileTest : public GameFilesTest {
 protected:
  void OpenWith(const std::string& path) {
    window = std::make_unique<GameWindow>(path);
    SetTestWindow(*window);
    platform::testing::Open(*window);
  }
};

// A game three moves long from the standard start, of each kind: the program's own
// three saved (text none), and a published one. The sides to move at the file's first
// position, as Load Game's first node leads to it, and at its end.
struct GameFileCase {
  const char* name;
  const char* text;
  Colour atTheFirstPosition;
  Colour atTheEnd;
};

const GameFileCase kThreeMoveGames[] = {
    // The program's own file stores no side: stepping passes the turn from white at the
    // first node, but the file's positions alternate from white at its first.
    {"game.loa", nullptr, Colour::Black, Colour::Black},
    {"game.txt", nullptr, Colour::White, Colour::Black},
    {"game.sgf", nullptr, Colour::White, Colour::Black},
    {"published.sgf", "(;FF[4]GM[9]SU[Standard];B[e1-e3];W[a2-c2];B[d1-d3])", Colour::Black,
     Colour::White},
};

constexpr int kFilePositions = 4;

// Writes the case's file in the folder and gives its path.
std::string WriteGameFile(const std::filesystem::path& folder, const GameFileCase& file) {
  const std::string path = (folder / file.name).string();
  if (file.text != nullptr) {
    std::ofstream(path, std::ios::binary) << file.text;
    return path;
  }
  Game played;
  for (int move = 0; move < 3; ++move) {
    const Move next = loa::LegalMoves(played.CurrentPosition(), played.SideToMove())[0];
    played.PlayHumanMove(next.from, next.to);
  }
  EXPECT_TRUE(played.Save(path)) << path;
  return path;
}

std::string CaseName(const ::testing::TestParamInfo<GameFileCase>& info) {
  std::string name = info.param.name;
  std::replace(name.begin(), name.end(), '.', '_');
  return name;
}

class StartFileFormatTest : public StartFileTest,
                            public ::testing::WithParamInterface<GameFileCase> {};

// Opened from the desktop, the game shows where it stands, and the first move goes on
// with it instead of cutting it off.
TEST_P(StartFileFormatTest, ShowsTheGamesLastPositionAndTheFirstMoveContinuesIt) {
  const GameFileCase& file = GetParam();
  OpenWith(WriteGameFile(folder, file));
  ASSERT_TRUE(messages.requests.empty()) << messages.Texts()[0];
  ASSERT_EQ(Nodes(), 1 + kFilePositions);
  EXPECT_EQ(game().Record().CursorPlace(), kFilePositions);
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), LayoutOf(game().Record().Steps().back().position));
  EXPECT_EQ(game().SideToMove(), file.atTheEnd);

  const platform::Image shown = driver::ShownClientArea(*window);
  Choose(commands::kTakeBack);
  Choose(commands::kReplay);
  EXPECT_EQ(driver::ShownClientArea(*window).pixels, shown.pixels)
      << "the window showed at once the position that it shows once stepped to";
  EXPECT_EQ(game().SideToMove(), file.atTheEnd);

  PlayBothColoursByHand();
  const Move next = loa::LegalMoves(game().CurrentPosition(), game().SideToMove())[0];
  ClickSquare(next.from.x + 1, next.from.y + 1);
  ClickSquare(next.to.x + 1, next.to.y + 1);
  EXPECT_EQ(Nodes(), 2 + kFilePositions) << "the move went on from the game's end";
  EXPECT_EQ(game().SideToMove(), Opponent(file.atTheEnd));
}

INSTANTIATE_TEST_SUITE_P(Formats, StartFileFormatTest, ::testing::ValuesIn(kThreeMoveGames),
                         CaseName);

// The desktop passes a file's name as the system has it, in any script.
class StartFileNameTest : public StartFileTest, public ::testing::WithParamInterface<FileNameCase> {
 protected:
  std::string PathIn(std::u8string_view extension) const {
    std::u8string name(GetParam().name);
    name += extension;
    return Utf8((folder / std::filesystem::path(name)).u8string());
  }
};

TEST_P(StartFileNameTest, LoadsTheGameAndNamesItAfterTheFile) {
  const std::string path = PathIn(u8".loa");
  Game played;
  for (int move = 0; move < 3; ++move) {
    const Move next = loa::LegalMoves(played.CurrentPosition(), played.SideToMove())[0];
    played.PlayHumanMove(next.from, next.to);
  }
  ASSERT_TRUE(played.Save(path));
  OpenWith(path);
  ASSERT_TRUE(messages.requests.empty()) << messages.Texts()[0];
  ASSERT_EQ(Nodes(), 1 + kFilePositions);
  EXPECT_EQ(game().Record().Steps()[1].gameTitle, Utf8(GetParam().name) + ".loa");
}

TEST_P(StartFileNameTest, AFileThatIsNotThereIsNamedInTheMessage) {
  const std::string path = PathIn(u8".sgf");
  OpenWith(path);
  ASSERT_EQ(messages.requests.size(), 1u);
  EXPECT_NE(messages.Texts()[0].find("\"" + path + "\""), std::string::npos) << messages.Texts()[0];
  EXPECT_EQ(Nodes(), 1);
}

INSTANTIATE_TEST_SUITE_P(Scripts, StartFileNameTest, ::testing::ValuesIn(kFileNames),
                         [](const ::testing::TestParamInfo<FileNameCase>& info) {
                           return std::string(info.param.language);
                         });

TEST_F(StartFileTest, TheTitleNamesTheFile) {
  files.answers.push_back(PathOf("start.loa"));
  Choose(commands::kSaveGame);
  OpenWith(PathOf("start.loa"));
  EXPECT_EQ(platform::testing::WindowTitle(*window), "start.loa - Lines Of Action");
}

TEST_F(StartFileTest, AFileThatCannotBeLoadedGivesLoadGamesMessageAndTheUsualGame) {
  const std::string path = PathOf("missing.loa");
  OpenWith(path);
  EXPECT_EQ(messages.Texts(),
            std::vector<std::string>{"Cannot open the file \"" + path +
                                     "\" for reading: " + SystemReasonForMissing(path) + "."});
  EXPECT_EQ(Nodes(), 1);
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), NormalLayout);
  EXPECT_TRUE(platform::testing::IsShown(*window));
}

}  // namespace
}  // namespace loa::testing

namespace loa::testing {
namespace {

// A name ending in .sgf saves and loads the game as SGF.
TEST_F(GameFilesTest, SavesAndLoadsSgfByTheNamesExtension) {
  PlayTwoMovesByHand();
  const std::vector<Layout> played = [] {
    std::vector<Layout> layouts;
    for (const HistoryStep& step : game().Record().Steps())
      layouts.push_back(LayoutOf(step.position));
    return layouts;
  }();
  const std::string path = PathOf("game.sgf");
  files.answers.push_back(path);
  Choose(commands::kSaveGame);
  std::ifstream saved(path);
  std::stringstream text;
  text << saved.rdbuf();
  EXPECT_TRUE(text.str().starts_with("(;FF[4]GM[9]SZ[8]")) << text.str();

  files.answers.push_back(path);
  Choose(commands::kLoadGame);
  EXPECT_TRUE(messages.requests.empty());
  EXPECT_EQ(Nodes(), 6) << "the game so far, then the file's three positions";
  for (int step = 0; step < 5; ++step) Choose(commands::kReplay);
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), played.back());
}

// What a file tells of each game, who played, the result and a resignation, is saved
// again with the game.
TEST_F(GameFilesTest, SavingALoadedGameKeepsWhatTheFileToldOfEachGame) {
  const std::string in = PathOf("told.sgf");
  std::ofstream(in, std::ios::binary)
      << "(;GM[9]SU[Standard]PB[Ann]PW[Bob \\] Jr]RE[W+R]DT[2026-12-22]EV[Club];B[e1-e3];"
         "B[resign])(;GM[9]GN[Second]SU[Standard]RE[0];B[e1-e3])";
  files.answers.push_back(in);
  Choose(commands::kLoadGame);
  ASSERT_TRUE(messages.requests.empty());
  const std::string out = PathOf("saved.sgf");
  files.answers.push_back(out);
  Choose(commands::kSaveGame);
  std::stringstream text;
  text << std::ifstream(out).rdbuf();
  EXPECT_NE(text.str().find("PB[Ann]PW[Bob \\] Jr]RE[W+R]DT[2026-12-22]EV[Club]SU[Standard]"),
            std::string::npos)
      << text.str();
  EXPECT_NE(text.str().find(";B[e1-e3]\n;B[resign])"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("GN[Second]RE[0]SU[Standard]"), std::string::npos) << text.str();
}

// A published game begins with black to move, and the players click it so, whatever
// number of steps lies before the file's positions.
TEST_F(GameFilesTest, APublishedGameIsPlayedWithTheColoursItsFileGives) {
  PlayBothColoursByHand();
  ClickSquare(2, 1);  // white b8
  ClickSquare(2, 3);  // to b6
  ASSERT_EQ(Nodes(), 2);
  for (const auto& [name, text] :
       {std::pair<const char*, const char*>{"published.sgf",
                                            "(;FF[4]GM[9]SU[Standard];B[e1-e3];W[a2-c2])"},
        {"published.txt", "1. e1-e3 a2-c2\n"}}) {
    std::ofstream(PathOf(name)) << text;
    files.answers.push_back(PathOf(name));
    Choose(commands::kLoadGame);
    ASSERT_TRUE(messages.requests.empty()) << messages.Texts()[0];
    while (game().Record().CursorPlace() + 3 < Nodes()) Choose(commands::kReplay);
    EXPECT_EQ(Side(), 1) << name;
    ClickSquare(5, 8);  // e1
    ClickSquare(5, 6);  // e3
    EXPECT_EQ(game().CurrentPosition().cells[CellIndex(4, 5)], kBlack) << name;
    EXPECT_EQ(Side(), 0) << name;
  }
}

TEST_F(GameFilesTest, AnSgfFileOfAnotherGameGetsAMessageAndChangesNothing) {
  const std::string path = PathOf("go.sgf");
  std::ofstream(path) << "(;FF[4]GM[1]SZ[19];B[pd])";
  files.answers.push_back(path);
  Choose(commands::kLoadGame);
  ASSERT_EQ(messages.Texts().size(), 1u);
  EXPECT_EQ(messages.Texts()[0], "The file \"" + path +
                                     "\" is not a Lines of Action SGF game: it holds a record of "
                                     "Go (GM[1]); Lines Of Action reads SGF of Lines of Action, "
                                     "GM[9].");
  EXPECT_EQ(Nodes(), 1);
}

}  // namespace
}  // namespace loa::testing

namespace loa::testing {
namespace {

// The move list's last line names the side to move of the position the board shows.
class LoadedStandingTest : public GameFilesTest,
                           public ::testing::WithParamInterface<GameFileCase> {
 protected:
  std::string Footer() { return driver::ReadTable(window->MoveList()).footer; }
  static std::string ToMove(Colour colour) {
    return colour == Colour::White ? "White to move" : "Black to move";
  }
};

// Load Game shows the start at the first node, which white moves from, and says so;
// stepping onto the file's positions shows them with the sides that the file gives, and
// stepping back shows every step as it was, whether by Take back, Replay or a choice in
// the move list.
TEST_P(LoadedStandingTest, TheStandingLineTheBoardAndTheSideToMoveAgreeAtEveryStep) {
  const GameFileCase& file = GetParam();
  const std::string path = WriteGameFile(folder, file);
  PlayBothColoursByHand();
  Choose(commands::kMoveList);
  files.answers.push_back(path);
  Choose(commands::kLoadGame);
  ASSERT_TRUE(messages.requests.empty()) << messages.Texts()[0];
  ASSERT_EQ(Nodes(), 1 + kFilePositions);
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), NormalLayout);
  EXPECT_EQ(Side(), 0);
  EXPECT_EQ(Footer(), "White to move");

  std::vector<std::string> forward;
  Colour expected = file.atTheFirstPosition;
  for (int place = 1; place <= kFilePositions; ++place, expected = Opponent(expected)) {
    Choose(commands::kReplay);
    EXPECT_EQ(game().SideToMove(), expected) << "place " << place;
    forward.push_back(Footer());
    EXPECT_EQ(forward.back(), ToMove(expected)) << "place " << place;
  }
  for (int place = kFilePositions - 1; place >= 1; --place) {
    Choose(commands::kTakeBack);
    EXPECT_EQ(Footer(), forward[static_cast<std::size_t>(place - 1)]) << "place " << place;
  }
  Choose(commands::kTakeBack);
  EXPECT_EQ(Footer(), "White to move");
  EXPECT_EQ(Side(), 0);

  const driver::TableSeen table = driver::ReadTable(window->MoveList());
  const platform::TableRow& lastRow = table.rows.back();
  driver::ClickCell(window->MoveList(), platform::TableCell{static_cast<int>(table.rows.size()) - 1,
                                                            lastRow.cells.back().empty() ? 0 : 1});
  EXPECT_EQ(game().Record().CursorPlace(), kFilePositions);
  EXPECT_EQ(Footer(), forward.back());
  EXPECT_EQ(game().SideToMove(), Opponent(expected));
}

// The side the standing line names is the one the board lets move: white at the start.
TEST_P(LoadedStandingTest, WhiteMovesAtTheStartThatLoadGameShows) {
  PlayBothColoursByHand();
  files.answers.push_back(WriteGameFile(folder, GetParam()));
  Choose(commands::kLoadGame);
  ClickSquare(2, 1);  // white b8
  EXPECT_TRUE(selection().pieceSelected);
  ClickSquare(2, 3);
  EXPECT_EQ(game().CurrentPosition().cells[CellIndex(1, 2)], kWhite);
  EXPECT_EQ(Side(), 1);
}

INSTANTIATE_TEST_SUITE_P(Formats, LoadedStandingTest, ::testing::ValuesIn(kThreeMoveGames),
                         CaseName);

}  // namespace
}  // namespace loa::testing
