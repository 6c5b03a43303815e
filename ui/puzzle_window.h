#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/images.h"
#include "play/puzzle_session.h"
#include "ui/board_geometry.h"
#include "ui/board_images.h"
#include "ui/board_view.h"

namespace loa {

// The commands of the puzzle window's menu bar.
namespace puzzle_commands {

enum : int {
  kHint = 1,
  kSolution,
  kRestart,
  kNext,
  kPrevious,
  kClose,
  kAllLengths,
};

// The lengths that the Length menu offers, those the collection is made of: each a win
// by the solving side's last move.
inline constexpr int kLengths[] = {3, 5, 7, 9, 11, 13, 15};

constexpr int Length(int plies) {
  return 100 + plies;
}

}  // namespace puzzle_commands

// A window of its own, opened from File, "Puzzles": the board of the current puzzle, on
// which the player moves by clicking a piece and then its square, and beneath it the
// puzzle, what the program answered and the count solved in the session. Its menu gives a
// hint, the solution, the next and the previous puzzle and a choice by length.
class PuzzleWindow final : public platform::Dialog {
 public:
  explicit PuzzleWindow(std::vector<Puzzle> puzzles);

  const PuzzleSession& Session() const { return session_; }
  const BoardGeometry& Geometry() const { return geometry_; }
  const BoardMarks& Marks() const { return board_.Marks(); }
  // The lines of text beneath the board, as drawn.
  std::vector<std::string> Lines() const;
  // Where the text beneath the board lies in the client area.
  platform::Rect TextArea() const;

 protected:
  bool OnOpen() override;
  void OnPaint() override;
  void OnLeftPress(platform::Point point) override;
  void OnSize() override;
  void OnCommand(int commandId) override;

 private:
  void PlayClicked(Square from, Square to);
  void ShowHint();
  void ShowSolution();
  void ChooseLength(std::optional<int> plies);
  // Starts whatever puzzle the session has made current, saying nothing yet.
  void ShowPuzzle();
  void DrawMarks();
  void Repaint();

  PuzzleSession session_;
  BoardGeometry geometry_;
  BoardImages images_;
  BoardView board_;
  platform::Icon icon_;
  std::optional<Square> selected_;
  std::optional<Move> lastReply_;
  std::optional<PuzzleHint> hint_;
  std::string said_;
  bool busy_ = false;
};

}  // namespace loa
