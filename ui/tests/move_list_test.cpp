// The move list in a window of its own, and the hint.
#include <gtest/gtest.h>

#include "ai/play_styles.h"
#include "platform/test_driver.h"
#include "play/computer_players.h"
#include "play/search_limits.h"
#include "record/notation.h"
#include "ui/commands.h"
#include "ui/tests/game_window_fixture.h"

namespace loa::testing {
namespace {

namespace driver = platform::testing;
using platform::TableCell;

class MoveListTest : public GameWindowTest {
 protected:
  driver::TableSeen Table() { return driver::ReadTable(window->MoveList()); }

  // White's piece on column 2 of the top row down two squares, to column 2, row 3.
  void PlayWhitesFirstMove() {
    ClickSquare(2, 1);
    ClickSquare(2, 3);
  }
};

// GCC 12 warns wrongly of overlapping copies in a literal + string + literal.
std::string Joined(std::string_view before, const std::string& middle, std::string_view after) {
  std::string text(before);
  text += middle;
  text += after;
  return text;
}

// The table as text: "# Title" for a heading, "N. white black" for a row, "-" for a
// blank cell, "[...]" around the highlighted one.
std::vector<std::string> Lines(const driver::TableSeen& table) {
  std::vector<std::string> lines;
  for (int row = 0; row < static_cast<int>(table.rows.size()); ++row) {
    const platform::TableRow& line = table.rows[static_cast<std::size_t>(row)];
    if (line.heading) {
      lines.push_back("# " + line.label);
      continue;
    }
    std::string text = line.label;
    for (int column = 0; column < static_cast<int>(line.cells.size()); ++column) {
      const std::string& cell = line.cells[static_cast<std::size_t>(column)];
      const bool marked = table.highlighted == TableCell{row, column};
      text += marked ? " [" : " ";
      text += cell.empty() ? std::string_view("-") : std::string_view(cell);
      if (marked) text += "]";
    }
    lines.push_back(text);
  }
  return lines;
}

TEST_F(MoveListTest, OpensBesideTheWindowWithItsCheckMarkAndTheSideToMove) {
  Choose(commands::kMoveList);
  const driver::TableSeen table = Table();
  EXPECT_TRUE(table.shown);
  EXPECT_EQ(table.title, "Moves");
  EXPECT_EQ(table.columnTitles, (std::vector<std::string>{"White", "Black"}));
  EXPECT_EQ(Lines(table), (std::vector<std::string>{"# Normal"}));
  EXPECT_FALSE(table.highlighted);
  EXPECT_EQ(table.footer, "White to move");
  const platform::Rect dialog = window->ScreenRect();
  const bool roomOnTheRight =
      dialog.right + table.frame.Width() < driver::AvailableScreenArea(*window).right;
  if (roomOnTheRight) {
    EXPECT_GE(table.frame.left, dialog.right);
  }
  EXPECT_TRUE(window->IsMenuItemChecked(commands::kMoveList));

  Choose(commands::kMoveList);
  EXPECT_FALSE(Table().shown);
  EXPECT_FALSE(window->IsMenuItemChecked(commands::kMoveList));
}

// The board keeps the keyboard: a key pressed after the list opens still reaches it.
TEST_F(MoveListTest, OpensWithoutTakingTheKeyboard) {
  driver::PressKeys(*window, "Ctrl+M");
  EXPECT_TRUE(Table().shown);
  EXPECT_FALSE(Table().active);
  driver::PressKeys(*window, "Ctrl+M");
  EXPECT_FALSE(Table().shown);
}

// Near the right edge of the screen the list opens on the left of the window, and it
// always lies wholly on the screen.
TEST_F(MoveListTest, OpensWhollyOnTheScreenWhereverTheWindowIs) {
  const platform::Rect screen = driver::AvailableScreenArea(*window);
  for (const platform::Point corner :
       {platform::Point{screen.left, screen.top},
        platform::Point{screen.right - window->ScreenRect().Width() - 10, screen.top + 20}}) {
    driver::MoveDialog(*window, corner);
    Choose(commands::kMoveList);
    const platform::Rect frame = Table().frame;
    EXPECT_GE(frame.left, screen.left);
    EXPECT_GE(frame.top, screen.top);
    EXPECT_LE(frame.right, screen.right);
    EXPECT_LE(frame.bottom, screen.bottom);
    const platform::Rect dialog = window->ScreenRect();
    EXPECT_TRUE(frame.left >= dialog.right || frame.right <= dialog.left);
    Choose(commands::kMoveList);
  }
}

TEST_F(MoveListTest, ClosingItsWindowTakesTheCheckMarkOff) {
  Choose(commands::kMoveList);
  driver::CloseTableWindow(window->MoveList());
  EXPECT_FALSE(Table().shown);
  EXPECT_FALSE(window->IsMenuItemChecked(commands::kMoveList));
  Choose(commands::kMoveList);
  EXPECT_TRUE(Table().shown);
}

TEST_F(MoveListTest, FollowsTheGameThroughTakeBackAndReplay) {
  Choose(commands::kMoveList);
  PlayWhitesFirstMove();  // and black's reply in the same click
  const std::string blacksReply = Table().rows.at(1).cells.at(1);
  EXPECT_FALSE(blacksReply.empty());
  EXPECT_EQ(Lines(Table()),
            (std::vector<std::string>{"# Normal", Joined("1. b8-b6 [", blacksReply, "]")}));
  EXPECT_EQ(Table().footer, "White to move");

  Choose(commands::kTakeBack);
  EXPECT_EQ(Table().highlighted, (TableCell{1, 0}));
  EXPECT_EQ(Table().footer, "Black to move");
  Choose(commands::kTakeBack);
  EXPECT_FALSE(Table().highlighted);
  EXPECT_EQ(Table().rows.size(), 2u) << "the moves ahead of the cursor stay listed";
  Choose(commands::kReplay);
  Choose(commands::kReplay);
  EXPECT_EQ(Table().highlighted, (TableCell{1, 1}));
}

// Each new game begins a section of its own, numbered from 1, with white's moves under
// "White" whether or not the new game was recorded as a step of its own.
TEST_F(MoveListTest, ShowsEachGameAsASectionUnderItsLayout) {
  Choose(commands::kMoveList);
  PlayWhitesFirstMove();
  const std::string firstReply = Table().rows.at(1).cells.at(1);
  Choose(commands::NewGame(1));  // "Border" is recorded behind the cursor
  EXPECT_EQ(Lines(Table()), (std::vector<std::string>{
                                "# Normal", Joined("1. b8-b6 ", firstReply, ""), "# Border"}));
  EXPECT_EQ(Table().footer, "White to move");
  // The standard game records no step until its first move; "Border", left without a
  // move, is no longer listed.
  Choose(commands::NewGame(0));
  PlayWhitesFirstMove();
  const std::vector<std::string> lines = Lines(Table());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], "# Normal");
  EXPECT_TRUE(lines[3].starts_with("1. b8-b6 [")) << lines[3];
}

TEST_F(MoveListTest, ChoosingAMoveTakesTheGameToThePositionAfterIt) {
  Choose(commands::kMoveList);
  PlayWhitesFirstMove();
  const Position afterWhite = game().Record().Steps()[1].position;
  driver::ClickCell(window->MoveList(), TableCell{1, 0});
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), LayoutOf(afterWhite));
  EXPECT_EQ(Side(), 1);
  EXPECT_EQ(Table().highlighted, (TableCell{1, 0}));
  EXPECT_EQ(Table().footer, "Black to move");
  const Position shown = game().CurrentPosition();
  // As one take back from the end would: replay goes on to black's reply.
  Choose(commands::kReplay);
  EXPECT_EQ(Table().highlighted, (TableCell{1, 1}));
  Choose(commands::kTakeBack);
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), LayoutOf(shown));
  driver::ClickCell(window->MoveList(), TableCell{0, 0});  // the heading is no move
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), LayoutOf(shown));
}

TEST_F(MoveListTest, TheKeysWalkTheMoves) {
  Choose(commands::kMoveList);
  PlayBothColoursByHand();
  for (const auto& [from, to] : std::vector<std::pair<platform::Point, platform::Point>>{
           {{2, 1}, {2, 3}}, {{1, 2}, {3, 2}}, {{4, 1}, {4, 3}}, {{1, 4}, {3, 4}}}) {
    ClickSquare(from.x, from.y);
    ClickSquare(to.x, to.y);
  }
  const std::vector<Layout> layouts = [] {
    std::vector<Layout> all;
    for (const HistoryStep& step : game().Record().Steps()) all.push_back(LayoutOf(step.position));
    return all;
  }();
  ASSERT_EQ(layouts.size(), 5u);
  const std::vector<std::pair<driver::TableKeyPress, int>> presses = {
      {driver::TableKeyPress::Home, 1}, {driver::TableKeyPress::Down, 2},
      {driver::TableKeyPress::Down, 3}, {driver::TableKeyPress::Up, 2},
      {driver::TableKeyPress::End, 4},  {driver::TableKeyPress::Down, 4},
      {driver::TableKeyPress::Enter, 4}};
  for (const auto& [key, node] : presses) {
    driver::PressKeyInTable(window->MoveList(), key);
    EXPECT_EQ(game().Record().CursorPlace(), node) << static_cast<int>(key);
    EXPECT_EQ(LayoutOf(game().CurrentPosition()), layouts[static_cast<std::size_t>(node)]);
  }
}

TEST_F(MoveListTest, SaysWhoHasWon) {
  Choose(commands::kMoveList);
  PlayBothColoursByHand();
  StartFrom(BoardFromRows({"10000000", "00100000", "00000000", "00000000", "00000000", "00000000",
                           "00000000", "20000002"}));
  ClickSquare(3, 2);  // white's (2, 1) left to (1, 1), next to its (0, 0)
  ClickSquare(2, 2);
  EXPECT_EQ(Table().footer, "White has won");
}

class HintTest : public GameWindowTest {};

// The move a fresh computer player of the same level chooses for white at the start.
MovePath ExpectedHint(int level) {
  Game reference;
  reference.SetLevel(level);
  ComputerPlayers fresh;
  SilentComputerPlayerView view;
  return fresh.Hint(reference, LimitsOf(reference.Settings()), view).path;
}

TEST_F(HintTest, MarksTheMoveTheComputerWouldChooseAndChangesNothing) {
  Choose(commands::Level(2));
  const MovePath expected = ExpectedHint(2);
  ASSERT_TRUE(expected.hasPiece);
  Choose(commands::kHint);
  const platform::Image image = Drawn();
  int ringed = 0;
  for (int column = 1; column <= 8; ++column) {
    for (int row = 1; row <= 8; ++row) ringed += ShowsHintRing(image, geometry(), column, row);
  }
  EXPECT_TRUE(ShowsHintRing(image, geometry(), expected.from.x + 1, expected.from.y + 1));
  EXPECT_TRUE(ShowsHintRing(image, geometry(), expected.to.x + 1, expected.to.y + 1));
  EXPECT_EQ(ringed, 2);
  EXPECT_EQ(Side(), 0);
  EXPECT_EQ(game().Record().LastPlace(), 0);
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), NormalLayout);

  ClickSquare(4, 4);  // the next click wipes the marks
  EXPECT_EQ(CountColour(Drawn(), platform::Rect{0, 0, 400, 400}, kHintOrange), 0);
}

TEST_F(HintTest, DoesNothingWhenTheComputerIsToMove) {
  Choose(commands::Player(Colour::White, false));
  const platform::Image before = Drawn();
  Choose(commands::kHint);
  EXPECT_EQ(Drawn().pixels, before.pixels);
  EXPECT_EQ(game().Record().LastPlace(), 0);
}

// The hint has a random generator of its own, so the computer's replies stay the same.
TEST_F(HintTest, LeavesTheComputersMovesAsTheyWouldHaveBeen) {
  const auto playTwoMoves = [this] {
    ClickSquare(2, 1);
    ClickSquare(2, 3);  // and black's reply
    ClickSquare(5, 1);
    ClickSquare(5, 3);  // and black's reply
    return LayoutOf(game().CurrentPosition());
  };
  const Layout withoutHints = playTwoMoves();
  TearDown();
  SetUp();
  Choose(commands::kHint);
  ClickSquare(2, 1);
  ClickSquare(2, 3);
  Choose(commands::kHint);
  ClickSquare(5, 1);
  ClickSquare(5, 3);
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), withoutHints);
}

}  // namespace
}  // namespace loa::testing
