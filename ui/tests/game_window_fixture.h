#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/position.h"
#include "platform/choice_dialog.h"
#include "platform/file_dialog.h"
#include "platform/geometry.h"
#include "platform/image.h"
#include "platform/message_box.h"
#include "ui/game_window.h"

namespace loa::testing {

// Answers every message box instead of a person and keeps what each one asked. Boxes
// with Yes and No get the answers queued, No when none is left.
class MessageBoxRecorder {
 public:
  MessageBoxRecorder();
  ~MessageBoxRecorder();

  std::vector<platform::MessageBoxRequest> requests;
  std::deque<platform::BoxAnswer> answers;

  std::vector<std::string> Texts() const;

 private:
  platform::MessageBoxHandler previous_;
};

// Answers every file dialog with the paths queued (nothing, as cancelling does, when
// none is left) and keeps what each one asked.
class FileDialogStub {
 public:
  FileDialogStub();
  ~FileDialogStub();

  std::vector<platform::FileDialogRequest> requests;
  std::deque<std::optional<std::string>> answers;

 private:
  platform::FileDialogHandler previous_;
};

// Answers every choice dialog with the choices queued (Cancel, when none is left) and
// keeps what each one asked.
class ChoiceDialogStub {
 public:
  ChoiceDialogStub();
  ~ChoiceDialogStub();

  std::vector<platform::ChoiceRequest> requests;
  std::deque<std::optional<int>> answers;

 private:
  platform::ChoiceHandler previous_;
};

// A board given as eight rows from the top, each eight cells from the left.
Layout BoardFromRows(const std::vector<std::string>& rows);

// The real main window, opened offscreen on a fresh game state.
class GameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A left click in the middle of the square, counted from 1.
  void ClickSquare(int column, int row);
  void ClickAt(int x, int y);
  // The move's two clicks: its piece, then its target.
  void ClickMove(const Move& move);
  void Choose(int commandId);
  // The Master level of the menu's given item on one thread, held to the node limit
  // when one is given.
  void ChooseMaster(std::size_t masterIndex, std::uint64_t nodes);

  // Puts the board in front of the players, as a start of a game with this position.
  void StartFrom(const Layout& layout, int sideToMove = 0);

  void PlayBothColoursByHand();

  // White could join its pieces at once with (0, 2) to (1, 1) but moves (0, 0) to (1, 0);
  // black then joins its own with (7, 5) to (6, 6). Squares count from 1 on the board.
  void PlayTheBlunder();
  // Analyses the game to its end on one thread at a fixed number of nodes a position, so
  // that the same game always gets the same values.
  void AnalyseTheGame();
  // Lets the window's thread answer what reached it, a millisecond at a time.
  static void Pump();

  // Whether the menu shows the command's item checked; a failure when it has none.
  bool MenuItemChecked(int commandId);

  platform::Image Drawn() const;
  platform::Rect Square(int column, int row) const;  // counted from 1
  platform::Rect Piece(int column, int row) const;
  platform::Rect Marker(int column, int row) const;

  MessageBoxRecorder messages;
  FileDialogStub files;
  ChoiceDialogStub choices;
  std::unique_ptr<GameWindow> window;
};

// The window of the test that runs, and its parts; tests run one at a time.
GameWindow& TestWindow();
void SetTestWindow(GameWindow& window);
inline Game& game() {
  return TestWindow().CurrentGame();
}
inline const Selection& selection() {
  return TestWindow().CurrentSelection();
}
inline const BoardGeometry& geometry() {
  return TestWindow().Geometry();
}
// 0 when white is to move, 1 for black.
inline int Side() {
  return IndexOf(game().SideToMove());
}

// Whether the square, counted from 1, shows the hint's ring: orange at the four points of
// the ring straight above, below, left and right of the centre, where no arrow through the
// square reaches all four.
bool ShowsHintRing(const platform::Image& image, const BoardGeometry& geometry, int column,
                   int row);

// How many pixels of the rectangle have the colour.
int CountColour(const platform::Image& image, const platform::Rect& rect, platform::Colour colour);

// Whether the pixels of the rectangle equal those of the picture at the same place
// shifted by (dx, dy).
bool SameAsPicture(const platform::Image& image, const platform::Rect& rect,
                   const platform::Image& picture, int dx, int dy);

inline constexpr platform::Colour kRed = platform::Rgb(255, 0, 0);
inline constexpr platform::Colour kGreen = platform::Rgb(100, 255, 0);
inline constexpr platform::Colour kBlue = platform::Rgb(0, 0, 255);
inline constexpr platform::Colour kHintOrange = platform::Rgb(255, 165, 0);
inline constexpr platform::Colour kWhiteColour = platform::Rgb(255, 255, 255);
inline constexpr platform::Colour kBlackColour = platform::Rgb(0, 0, 0);

}  // namespace loa::testing
