#include "cli/selfplay.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/connection.h"
#include "record/game_file.h"
#include "record/history.h"

namespace loa::cli {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxClicks = 150;

const char* const kLayouts[] = {"normal", "border",  "interlaced",
                                "corner", "why-not", "fast-normal"};
const char* const kStyles[] = {"kamikaze", "calculator", "normal", "aggressor"};

bool GameIsWon(const Selfplay& selfplay) {
  const Position& position = selfplay.GetGame().CurrentPosition();
  return IsConnected(position, kWhite) || IsConnected(position, kBlack);
}

// Plays from the start of a fresh game until a colour is connected.
void PlayGame(Selfplay& selfplay) {
  for (int click = 0; click < kMaxClicks && !GameIsWon(selfplay); ++click) selfplay.PlayClick();
}

std::vector<Layout> HistoryLayouts(const Selfplay& selfplay) {
  std::vector<Layout> layouts;
  for (const HistoryStep& step : selfplay.GetGame().Record().Steps()) {
    layouts.push_back(LayoutOf(step.position));
  }
  return layouts;
}

fs::path TemporaryFile(const std::string& name) {
  return fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".loa");
}

class SelfplayGame : public ::testing::TestWithParam<std::tuple<const char*, const char*>> {};

TEST_P(SelfplayGame, RunsToAWinAndLoadsBackFromItsFile) {
  const auto [layout, style] = GetParam();
  SelfplaySettings settings;
  settings.newGame = FindStartLayout(layout);
  settings.style = FindPlayStyle(style);
  Selfplay selfplay(settings);
  PlayGame(selfplay);
  EXPECT_TRUE(GameIsWon(selfplay));
  const std::vector<Layout> played = HistoryLayouts(selfplay);

  const fs::path file = TemporaryFile(std::string(layout) + "-" + style);
  ASSERT_TRUE(selfplay.GetGame().Save(file.string()));
  const GameFileContents contents = ReadGameFile(file.string());
  fs::remove(file);
  ASSERT_TRUE(contents.ok());
  EXPECT_EQ(contents.game.positions, played);

  Selfplay again(settings);
  PlayGame(again);
  EXPECT_EQ(HistoryLayouts(again), played) << "the same game again";
}

std::string CaseName(const ::testing::TestParamInfo<SelfplayGame::ParamType>& info) {
  std::string name = std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
  for (char& c : name) c = c == '-' ? '_' : c;
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryLayoutAndStyle, SelfplayGame,
                         ::testing::Combine(::testing::ValuesIn(kLayouts),
                                            ::testing::ValuesIn(kStyles)),
                         CaseName);

TEST(Selfplay, StartsFromAPositionWithTheSideGiven) {
  SelfplaySettings settings;
  settings.fromPosition = FindStartLayout("corner")->layout;
  settings.sideToMove = Colour::Black;
  settings.levels[1] = 1;
  Selfplay selfplay(settings);
  ASSERT_EQ(HistoryLayouts(selfplay).size(), 2u);
  EXPECT_EQ(HistoryLayouts(selfplay)[1], FindStartLayout("corner")->layout);
  const ClickReport report = selfplay.PlayClick();
  EXPECT_EQ(report.mover, Colour::Black);
  EXPECT_EQ(report.depth, 1);
  EXPECT_EQ(HistoryLayouts(selfplay).size(), 3u);
}

// Black has lost every piece: the click names no piece, moves nothing and records the
// position once more.
TEST(Selfplay, ClickWithoutAPieceMovesNothing) {
  Layout onlyWhite;
  onlyWhite.fill('0');
  onlyWhite[CellIndex(2, 2)] = '1';
  onlyWhite[CellIndex(5, 5)] = '1';
  SelfplaySettings settings;
  settings.fromPosition = onlyWhite;
  settings.sideToMove = Colour::Black;
  Selfplay selfplay(settings);
  const ClickReport report = selfplay.PlayClick();
  EXPECT_FALSE(report.hasPiece);
  EXPECT_EQ(FormatClick(1, report).substr(0, 31), "1. black  no piece left to move");
  ASSERT_EQ(HistoryLayouts(selfplay).size(), 3u);
  EXPECT_EQ(HistoryLayouts(selfplay)[2], onlyWhite);
}

TEST(Selfplay, LineShowsTheMoveTheSearchAndTheMessages) {
  ClickReport report{};
  report.mover = Colour::White;
  report.hasPiece = true;
  report.fromColumn = 3, report.fromRow = 1, report.toColumn = 3, report.toRow = 3;
  report.move = Move{Colour::White, SquareAt(2, 0), SquareAt(2, 2), true, 0, kDown};
  report.depth = 4;
  report.nodes = 1234;
  report.milliseconds = 5;
  report.messages = {"game is over !"};
  EXPECT_EQ(FormatClick(7, report),
            "7. white  c8xc6  depth 4  nodes 1234  5 ms  \"game is over !\"");
}

struct CommandRun {
  int status;
  std::string err;
};

CommandRun RunCli(const std::string& args) {
  const fs::path err = TemporaryFile("selfplay-stderr");
  const std::string command = "'" LOA_CLI_PATH "' " + args + " >/dev/null 2>'" + err.string() + "'";
  const int raw = std::system(command.c_str());
  std::string text;
  if (std::FILE* file = std::fopen(err.c_str(), "r")) {
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    std::fclose(file);
  }
  fs::remove(err);
  return CommandRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text};
}

// The threads change how fast the computer plays, never what: the same moves, the same
// node counts, and a node limit that stops at the same node.
TEST(Selfplay, PlaysTheSameGameOnEveryThreadCount) {
  std::vector<std::string> games;
  for (int threads : {1, 2, 7}) {
    SelfplaySettings settings;
    settings.levels[0] = settings.levels[1] = 5;
    settings.nodeLimit = 400'000;
    settings.threads = threads;
    Selfplay selfplay(settings);
    std::string lines;
    for (int click = 1; click <= 6; ++click) {
      ClickReport report = selfplay.PlayClick();
      report.milliseconds = 0;
      lines += FormatClick(click, report) + "\n";
    }
    games.push_back(lines);
  }
  EXPECT_EQ(games[1], games[0]);
  EXPECT_EQ(games[2], games[0]);
  EXPECT_NE(games[0].find("node limit reached"), std::string::npos);
}

TEST(SelfplayCommand, WritesAGameFileThatLoadsBack) {
  const fs::path file = TemporaryFile("selfplay-command");
  const CommandRun run =
      RunCli("selfplay --layout corner --level 2 --style aggressor --moves 20 --out '" +
             file.string() + "'");
  EXPECT_EQ(run.status, 0) << run.err;
  const GameFileContents contents = ReadGameFile(file.string());
  fs::remove(file);
  ASSERT_TRUE(contents.ok());
  EXPECT_EQ(contents.game.positions.size(), 22u);  // the first node, the new game, 20 moves
}

// The Master's strength is taken by selfplay and by the engine's options, and played.
TEST(SelfplayCommand, TakesTheMastersStrength) {
  const fs::path file = TemporaryFile("selfplay-strength");
  const CommandRun run = RunCli(
      "selfplay --level master --strength 2 --threads 1 --moves 6 --out '" + file.string() + "'");
  EXPECT_EQ(run.status, 0) << run.err;
  const GameFileContents contents = ReadGameFile(file.string());
  fs::remove(file);
  ASSERT_TRUE(contents.ok());
  EXPECT_EQ(contents.game.positions.size(), 7u);  // the first node and 6 moves
  const CommandRun engine = RunCli("engine --level master --strength 3 </dev/null");
  EXPECT_EQ(engine.status, 0) << engine.err;
}

TEST(SelfplayCommand, RefusesBadOptionsWithOneLine) {
  const char* const cases[] = {
      "selfplay --level 7",
      "selfplay --level",
      "selfplay --white-level x",
      "selfplay --style timid",
      "selfplay --moves -1",
      "selfplay --layout square",
      "selfplay --to-move red",
      "selfplay --node-limit 0",
      "selfplay --threads 0",
      "selfplay --threads many",
      "selfplay --level master --strength 0",
      "selfplay --level master --strength 11",
      "engine --level master --strength 11 </dev/null",
      "engine --strength x </dev/null",
      "bench --threads 0",
      "bench --depth 3",
      "selfplay --bogus 1",
      "selfplay stray",
      "selfplay --layout corner --from a.loa",
  };
  for (const char* args : cases) {
    const CommandRun run = RunCli(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_TRUE(run.err.starts_with("loa-cli: ")) << args;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << args;
  }
}

}  // namespace
}  // namespace loa::cli
