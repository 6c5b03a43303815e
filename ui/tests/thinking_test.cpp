// The window while the computer thinks: it goes on painting, and a click made meanwhile
// is handled once the computer's move has been played.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/legal_moves.h"
#include "platform/test_driver.h"
#include "ui/commands.h"
#include "ui/pictures.h"
#include "ui/tests/game_window_fixture.h"

namespace loa::testing {
namespace {

namespace driver = platform::testing;

int Nodes() {
  return static_cast<int>(game().Record().Steps().size());
}

using ThinkingTest = GameWindowTest;

TEST_F(ThinkingTest, TheWindowPaintsWhileTheComputerThinksAndClicksWaitForItsMove) {
  Choose(commands::Player(Colour::White, false));
  Choose(commands::Player(Colour::Black, true));
  // Level 6: the search from the start must outlast a few turns of the window's event
  // loop even on a busy machine; level 5 now takes only a few milliseconds on all threads.
  Choose(commands::Level(6));
  const platform::Image board = driver::PixelsOf(platform::LoadBitmapFromProgram(pictures::kBoard));
  const platform::Rect frame = window->ScreenRect();

  bool duringTheTurn = false;
  platform::Image repainted;
  // Waits for the computer's turn to begin, which the progress bar shows, and then asks
  // for a repaint and clicks while the search runs.
  std::function<void()> duringTheSearch = [&] {
    if (window->Progress().Maximum() == 100) {
      driver::RunSoon(duringTheSearch);
      return;
    }
    duringTheTurn = Nodes() == 1;
    driver::Resize(*window, frame.Width() - 100, frame.Height() - 100);
    repainted = Drawn();
    // Black's piece on the left column, second row from the top, counted from 1.
    const platform::Rect blackPiece = Square(1, 2);
    driver::PostClick(*window, platform::Point{(blackPiece.left + blackPiece.right) / 2,
                                               (blackPiece.top + blackPiece.bottom) / 2});
  };
  driver::RunSoon(duringTheSearch);
  ClickSquare(4, 4);
  driver::ProcessEvents();

  EXPECT_TRUE(duringTheTurn) << "the window painted only after the computer's turn";
  const int square = geometry().squareSize;
  EXPECT_TRUE(SameAsPicture(repainted, platform::Rect{0, 0, square, square}, board, 0, 0))
      << "the repaint asked for during the search showed the scaled board";
  EXPECT_EQ(Nodes(), 2) << "white's move, and nothing more";
  EXPECT_TRUE(selection().pieceSelected) << "the click was handled, after the move";
  EXPECT_EQ(selection().selX, 1);
  EXPECT_EQ(selection().selY, 2);
  EXPECT_GT(CountColour(Drawn(), Piece(1, 2), kRed), 0)
      << "the selection circle came after the move's redraw";
}

// White is the computer at level 6 on one thread, whose search from the standard start
// (about 5 million nodes) outlasts many turns of the window's event loop even on a busy
// machine; the action runs once the search has begun and stepped the progress bar.
class LongThinkTest : public ThinkingTest {
 protected:
  void ClickWhileTheComputerThinks(std::function<void()> action) {
    game().SetThreads(1);
    Choose(commands::Player(Colour::White, false));
    Choose(commands::Level(6));
    std::function<void()> duringTheSearch = [&] {
      if (window->Progress().Maximum() == 100 || window->Progress().Position() == 0) {
        driver::RunSoon(duringTheSearch);
        return;
      }
      action();
    };
    driver::RunSoon(duringTheSearch);
    ClickSquare(4, 4);
    driver::ProcessEvents();
  }
};

// The standard new game records no step, so a stale move would show as one more.
TEST_F(LongThinkTest, NewGameStopsTheSearchAndStartsTheGameWithNoStaleMove) {
  const int before = Nodes();
  ClickWhileTheComputerThinks([&] { Choose(commands::NewGame(0)); });
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), NormalLayout);
  EXPECT_EQ(Side(), 0);
  EXPECT_EQ(Nodes(), before) << "a move was played after the new game";
  EXPECT_TRUE(window->Marks() == BoardMarks{});
  EXPECT_EQ(window->Progress().Position(), 0) << "the stopped search left the bar part filled";
  driver::ProcessEvents();
  EXPECT_EQ(Nodes(), before);
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), NormalLayout);
}

// The close box during a think stops the search, as Exit does, and then asks.
TEST_F(LongThinkTest, ClosingTheWindowStopsTheSearchAndEndsOnYes) {
  messages.answers.push_back(platform::BoxAnswer::Yes);
  ClickWhileTheComputerThinks([&] { driver::PressCloseBox(*window); });
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"quit game ?"});
  EXPECT_FALSE(driver::IsShown(*window));
  EXPECT_EQ(Nodes(), 1);
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), NormalLayout);
}

// No leaves the game where the stopped search found it; the next click plays on.
TEST_F(LongThinkTest, EscapeAnsweredNoKeepsTheWindowAndTheComputerPlaysOnTheNextClick) {
  ClickWhileTheComputerThinks([&] { driver::PressKey(*window, driver::Key::Escape); });
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"quit game ?"});
  EXPECT_TRUE(driver::IsShown(*window));
  EXPECT_EQ(Nodes(), 1);
  EXPECT_EQ(window->Progress().Position(), 0);
  Choose(commands::Level(1));
  ClickSquare(4, 4);
  EXPECT_EQ(Nodes(), 2) << "the computer's move was played";
  EXPECT_EQ(Side(), 1);
}

// Any other command waits for the computer's move, as a click does.
TEST_F(LongThinkTest, OtherCommandsWaitForTheMove) {
  ClickWhileTheComputerThinks([&] { Choose(commands::Level(1)); });
  EXPECT_EQ(Nodes(), 2) << "the computer's move was played";
  EXPECT_EQ(Side(), 1);
  EXPECT_EQ(game().Settings().level, 1);
}

// Black is the Master at ten seconds a move, on one thread. Going to another step of the
// game while it thinks stops its search at once: nothing is played, and the command acts
// on the position the player sees, the player's own move the last one.
class MasterThinkTest : public ThinkingTest {
 protected:
  // White's first legal move here.
  Move AWhiteMove() { return LegalMoves(game().CurrentPosition(), Colour::White)[0]; }

  // The action runs once the Master's search has begun and stepped the progress bar.
  void WhileTheMasterThinks(const Move& move, std::function<void()> action) {
    ChooseMaster(1, 0);
    std::function<void()> duringTheSearch = [&] {
      const platform::ProgressBar& bar = window->Progress();
      if (bar.Maximum() == 100 || bar.Position() == 0 || bar.Position() == bar.Maximum()) {
        driver::RunSoon(duringTheSearch);
        return;
      }
      action();
    };
    ClickSquare(move.from.x + 1, move.from.y + 1);
    driver::RunSoon(duringTheSearch);
    ClickSquare(move.to.x + 1, move.to.y + 1);
    driver::ProcessEvents();
  }
};

TEST_F(MasterThinkTest, TakeBackAndReplayStopTheSearchAndActOnThePlayersMove) {
  struct Case {
    int command;
    int cursor;
    int side;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {commands::kTakeBack, 0, 0, {}},
      {commands::kReplay, 1, 1, {"already at the end of the game"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Choose(commands::NewGame(1));
    const int start = Nodes() - 1;
    messages.requests.clear();
    WhileTheMasterThinks(AWhiteMove(), [&] { Choose(c.command); });
    EXPECT_EQ(Nodes(), start + 2) << "the computer's reply was played";
    EXPECT_EQ(game().Record().CursorPlace(), start + c.cursor);
    EXPECT_EQ(Side(), c.side);
    EXPECT_EQ(messages.Texts(), c.messages);
    EXPECT_EQ(window->Progress().Position(), 0) << "the stopped search left the bar part filled";
    driver::ProcessEvents();
    EXPECT_EQ(Nodes(), start + 2);
  }
}

// The move list's cell of white's first move, while the Master thinks about white's second.
TEST_F(MasterThinkTest, ChoosingAMoveInTheListStopsTheSearchAndGoesThere) {
  ChooseMaster(1, 20000);
  ClickMove(AWhiteMove());
  ASSERT_EQ(Nodes(), 3);
  Choose(commands::kMoveList);
  WhileTheMasterThinks(AWhiteMove(), [&] {
    driver::ClickCell(window->MoveList(), platform::TableCell{1, 0});
  });
  EXPECT_EQ(Nodes(), 4) << "the computer's reply was played";
  EXPECT_EQ(game().Record().CursorPlace(), 1);
  EXPECT_EQ(Side(), 1);
  EXPECT_EQ(LayoutOf(game().CurrentPosition()), LayoutOf(game().Record().Steps()[1].position));
}

// At the six levels the commands wait for the computer's move, as clicks do.
TEST_F(LongThinkTest, TakeBackWaitsForTheMoveAndTakesItBack) {
  ClickWhileTheComputerThinks([&] { Choose(commands::kTakeBack); });
  EXPECT_EQ(Nodes(), 2) << "the computer's move was played";
  EXPECT_EQ(game().Record().CursorPlace(), 0);
  EXPECT_EQ(Side(), 0);
}

}  // namespace
}  // namespace loa::testing
