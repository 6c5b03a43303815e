// Play by keyboard in the player's view, through the real window: the cursor that the
// arrow keys move, picking up and putting down with Space or Enter, Escape, the moves
// that answer the Moves window's keys, and the specified view's keys left as they were.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/legal_moves.h"
#include "platform/test_driver.h"
#include "ui/commands.h"
#include "ui/tests/game_window_fixture.h"

namespace loa::testing {
namespace {

namespace driver = platform::testing;
using driver::Key;

class BoardKeysTest : public GameWindowTest {
 protected:
  void SwitchOn() {
    Choose(commands::kPlayerView);
    ASSERT_TRUE(window->InPlayerView());
  }

  void Press(Key key) { driver::PressKey(*window, key); }

  loa::Square Cursor() const { return window->KeyboardCursor().value_or(SquareAt(-1, -1)); }

  // The arrow keys that take the cursor to the square, then the key.
  void PressOn(loa::Square square, Key key) {
    while (Cursor().x != square.x) Press(Cursor().x < square.x ? Key::Right : Key::Left);
    while (Cursor().y != square.y) Press(Cursor().y < square.y ? Key::Down : Key::Up);
    Press(key);
  }

  void PlayByKeys(const Move& move, Key key = Key::Space) {
    PressOn(move.from, key);
    PressOn(move.to, key);
  }
};

TEST_F(BoardKeysTest, TheArrowKeysMoveTheCursorAndItStopsAtTheEdges) {
  SwitchOn();
  struct Case {
    std::vector<Key> keys;
    loa::Square expected;
  };
  const std::vector<Case> cases = {
      {{}, SquareAt(0, 7)},
      {{Key::Up, Key::Up, Key::Right}, SquareAt(1, 5)},
      {{Key::Left, Key::Left, Key::Left}, SquareAt(0, 5)},
      {std::vector<Key>(9, Key::Up), SquareAt(0, 0)},
      {std::vector<Key>(9, Key::Right), SquareAt(7, 0)},
      {{Key::Down}, SquareAt(7, 1)},
  };
  for (const Case& c : cases) {
    for (const Key key : c.keys) Press(key);
    EXPECT_EQ(Cursor(), c.expected);
  }
  EXPECT_TRUE(messages.requests.empty());
}

// Space and Enter do what clicks on the squares do: the same selection and targets, and
// the same move played; white's with Space, black's with Enter.
TEST_F(BoardKeysTest, SpaceOrEnterPicksUpThePieceAndPutsItDownOnATarget) {
  SwitchOn();
  PlayBothColoursByHand();
  for (const Key key : {Key::Space, Key::Enter}) {
    SCOPED_TRACE(key == Key::Space ? "Space" : "Enter");
    const Colour mover = game().SideToMove();
    const Move move = LegalMoves(game().CurrentPosition(), mover)[0];
    ClickSquare(move.from.x + 1, move.from.y + 1);
    const Selection clicked = selection();
    const BoardMarks clickedMarks = window->Marks();
    Press(Key::Escape);
    ASSERT_FALSE(selection().pieceSelected);
    PressOn(move.from, key);
    EXPECT_EQ(selection().selX, clicked.selX);
    EXPECT_EQ(selection().selY, clicked.selY);
    EXPECT_TRUE(selection().pieceSelected);
    EXPECT_EQ(window->Marks().targets, clickedMarks.targets);
    const std::size_t steps = game().Record().Steps().size();
    PressOn(move.to, key);
    EXPECT_FALSE(selection().pieceSelected);
    EXPECT_EQ(game().Record().Steps().size(), steps + 1);
    EXPECT_NE(game().SideToMove(), mover);
    EXPECT_EQ(CellValue(game().CurrentPosition(), move.to.x, move.to.y), PlayerNumber(mover));
  }
  EXPECT_TRUE(messages.requests.empty());
}

// With a piece picked up Escape drops it; with none it asks before the game is left.
TEST_F(BoardKeysTest, EscapeDropsTheSelectionAndThenAsksToQuit) {
  SwitchOn();
  const Move move = LegalMoves(game().CurrentPosition(), Colour::White)[0];
  PressOn(move.from, Key::Space);
  ASSERT_TRUE(selection().pieceSelected);
  Press(Key::Escape);
  EXPECT_FALSE(selection().pieceSelected);
  EXPECT_TRUE(window->Marks().targets.empty());
  EXPECT_TRUE(messages.requests.empty());
  Press(Key::Escape);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"quit game ?"});
  EXPECT_TRUE(driver::IsShown(*window)) << "No keeps the game";
}

// The specified view draws no cursor and its keys keep their meaning.
TEST_F(BoardKeysTest, TheSpecifiedViewKeepsItsKeys) {
  const platform::Image before = Drawn();
  for (const Key key : {Key::Left, Key::Up, Key::Space, Key::Tab, Key::F6}) Press(key);
  EXPECT_FALSE(window->KeyboardCursor());
  EXPECT_FALSE(selection().pieceSelected);
  EXPECT_EQ(Drawn().pixels, before.pixels);
  Press(Key::Enter);
  Press(Key::Escape);
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"quit game ?", "quit game ?"}));
}

// The board turned a quarter: the piece picked up is the one the cursor's square shows.
TEST_F(BoardKeysTest, TheCursorPicksWhatTheRotatedBoardShows) {
  SwitchOn();
  PlayBothColoursByHand();
  Choose(commands::kRotateBoard);
  const Move move = LegalMoves(game().CurrentPosition(), Colour::White)[0];
  PlayByKeys(move);
  EXPECT_EQ(CellValue(game().CurrentPosition(), move.to.x, move.to.y), kWhite);
  EXPECT_EQ(CellValue(game().CurrentPosition(), move.from.x, move.from.y), 0);
}

// A game played by keys alone, both sides by persons, to white's win.
TEST_F(BoardKeysTest, AGameByKeysAloneToAWin) {
  SwitchOn();
  PlayBothColoursByHand();
  StartFrom(BoardFromRows({"10000000", "00010000", "00000000", "00000000", "20000000", "00000000",
                           "00000002", "00000000"}));
  const std::vector<std::pair<loa::Square, loa::Square>> moves = {{SquareAt(3, 1), SquareAt(2, 1)},
                                                                  {SquareAt(7, 6), SquareAt(7, 5)},
                                                                  {SquareAt(2, 1), SquareAt(1, 1)}};
  const std::size_t steps = game().Record().Steps().size();
  for (const auto& [from, to] : moves) {
    PressOn(from, Key::Enter);
    PressOn(to, Key::Enter);
  }
  EXPECT_EQ(game().Record().Steps().size(), steps + 3);
  EXPECT_EQ(window->Panel().state.back(), "White has won");
  ASSERT_EQ(messages.requests.size(), 1u);
  EXPECT_NE(messages.requests[0].text, "quit game ?");
}

// A move by keys passes the turn to the computer, which answers as after a click.
TEST_F(BoardKeysTest, TheComputerAnswersAMoveByKeys) {
  SwitchOn();
  Choose(commands::Level(1));
  PlayByKeys(LegalMoves(game().CurrentPosition(), Colour::White)[0]);
  EXPECT_EQ(game().Record().Steps().size(), 3u);
  EXPECT_EQ(Side(), 0);
}

// The cursor's two bands at two sizes, and the tile given back where it leaves.
TEST_F(BoardKeysTest, TheCursorIsDrawnAtEverySize) {
  SwitchOn();
  for (const int width : {700, 1280}) {
    SCOPED_TRACE(width);
    driver::Resize(*window, width, width * 5 / 8);
    const int band = CursorBandWidth(geometry());
    Press(Key::Up);
    const loa::Square at = Cursor();
    const platform::Rect square = Square(at.x + 1, at.y + 1);
    const platform::Rect outer{square.left, square.top, square.right, square.top + band};
    const platform::Rect inner{square.left + band, square.top + band, square.right - band,
                               square.top + 2 * band};
    EXPECT_EQ(CountColour(Drawn(), outer, kCursorEdgeColour), outer.Width() * band);
    EXPECT_EQ(CountColour(Drawn(), inner, kCursorColour), inner.Width() * band);
    Press(Key::Right);
    EXPECT_EQ(CountColour(Drawn(), inner, kCursorColour), 0) << "the old square is clear";
    const platform::Rect moved = Square(at.x + 2, at.y + 1);
    EXPECT_GT(CountColour(Drawn(), moved, kCursorColour), 0);
    Press(Key::Left);
  }
}

// A click on the moves gives them the keys, which go through the game as the Moves
// window's do; Escape gives them back to the board, and F6 switches.
TEST_F(BoardKeysTest, TheMovesAnswerTheMoveListsKeys) {
  SwitchOn();
  PlayBothColoursByHand();
  PlayByKeys(LegalMoves(game().CurrentPosition(), Colour::White)[0]);
  PlayByKeys(LegalMoves(game().CurrentPosition(), Colour::Black)[0]);
  const platform::Rect moves = PanelAreasOf(window->PanelRect()).moves;
  ClickAt(moves.left + 1, moves.bottom - 2);
  EXPECT_TRUE(window->Panel().movesHaveKeys);
  EXPECT_FALSE(window->KeyboardCursor());
  struct Case {
    Key key;
    int place;
  };
  for (const Case c : {Case{Key::Left, 1}, Case{Key::Right, 2}, Case{Key::Home, 1},
                       Case{Key::End, 2}, Case{Key::Up, 1}, Case{Key::Enter, 1}}) {
    Press(c.key);
    EXPECT_EQ(game().Record().CursorPlace(), c.place);
  }
  Press(Key::Escape);
  EXPECT_FALSE(window->Panel().movesHaveKeys);
  EXPECT_TRUE(window->KeyboardCursor());
  Press(Key::F6);
  EXPECT_TRUE(window->Panel().movesHaveKeys);
  Press(Key::F6);
  EXPECT_FALSE(window->Panel().movesHaveKeys);
  EXPECT_TRUE(messages.requests.empty());
}

}  // namespace
}  // namespace loa::testing
