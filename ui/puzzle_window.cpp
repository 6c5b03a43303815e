#include "ui/puzzle_window.h"

#include <array>
#include <string_view>

#include "messages/puzzle_messages.h"
#include "platform/drawing.h"
#include "platform/menu.h"
#include "ui/pictures.h"

namespace loa {

namespace {

using platform::Command;
using platform::Separator;
using platform::Submenu;

// Four lines of text beneath the board.
constexpr int kLineHeight = 20;
constexpr int kTextHeight = 4 * kLineHeight + 8;
constexpr int kLetterHeight = 14;
constexpr platform::Colour kTextColour = platform::Rgb(0, 0, 0);

constexpr platform::MenuEntry kPuzzle[] = {
    Command("Hint", puzzle_commands::kHint, platform::Key('H')),
    Command("Solution", puzzle_commands::kSolution),
    Command("Start again", puzzle_commands::kRestart),
    Separator(),
    Command("Next", puzzle_commands::kNext, platform::Key('N')),
    Command("Previous", puzzle_commands::kPrevious, platform::Key('P')),
    Separator(),
    Command("Close", puzzle_commands::kClose),
};

constexpr std::array<std::string_view, std::size(puzzle_commands::kLengths)> kLengthTexts = {
    "Win in 3", "Win in 5", "Win in 7", "Win in 9", "Win in 11", "Win in 13", "Win in 15"};

constexpr auto kLength = [] {
  std::array<platform::MenuEntry, kLengthTexts.size() + 2> entries{};
  entries[0] = Command("All lengths", puzzle_commands::kAllLengths, true);
  entries[1] = Separator();
  for (std::size_t i = 0; i < kLengthTexts.size(); ++i) {
    entries[i + 2] =
        Command(kLengthTexts[i], puzzle_commands::Length(puzzle_commands::kLengths[i]));
  }
  return entries;
}();

constexpr platform::MenuEntry kMenuBar[] = {
    Submenu("Puzzle", kPuzzle),
    Submenu("Length", kLength),
};

platform::DialogTemplate PuzzleWindowTemplate() {
  platform::DialogTemplate dialogTemplate;
  dialogTemplate.title = "Puzzles";
  dialogTemplate.clientWidth = 8 * kTileSize;
  dialogTemplate.clientHeight = 8 * kTileSize + kTextHeight;
  dialogTemplate.menu = kMenuBar;
  return dialogTemplate;
}

}  // namespace

PuzzleWindow::PuzzleWindow(std::vector<Puzzle> puzzles)
    : platform::Dialog(PuzzleWindowTemplate()),
      session_(std::move(puzzles)),
      board_(*this, geometry_, images_),
      icon_(platform::LoadIconResource(pictures::kIcon)) {
  board_.ShowCoordinates(true);
}

bool PuzzleWindow::OnOpen() {
  SetIcon(icon_);
  MeasureInitialWindow(geometry_, ScreenRect());
  images_.Load();
  return true;
}

std::vector<std::string> PuzzleWindow::Lines() const {
  if (session_.Empty()) return {};
  std::vector<std::string> lines = {messages::PuzzlePlace(session_)};
  lines.push_back(session_.Over() ? std::string()
                                  : messages::PuzzleTask(session_.Solver(), session_.PliesLeft()));
  lines.push_back(said_);
  lines.push_back(messages::PuzzlesSolvedText(session_.SolvedCount()));
  return lines;
}

platform::Rect PuzzleWindow::TextArea() const {
  const int top = 8 * geometry_.squareSize;
  return platform::Rect{0, top, ClientRect().Width(), top + kTextHeight};
}

void PuzzleWindow::OnPaint() {
  ScaleToWindow(geometry_, ScreenRect());
  if (session_.Empty()) return;
  board_.Paint(session_.Board());
  DrawMarks();
  platform::DrawingContext context(*this);
  const platform::Rect area = TextArea();
  const std::vector<std::string> lines = Lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int top = area.top + 4 + static_cast<int>(i) * kLineHeight;
    context.Text(platform::Rect{area.left + 6, top, area.right - 6, top + kLineHeight}, lines[i],
                 kTextColour, kLetterHeight, platform::DrawingContext::Corner::TopLeft);
  }
}

// The marks of what happened last: the program's reply, the hint, the piece picked up.
void PuzzleWindow::DrawMarks() {
  if (lastReply_) {
    board_.DrawMarker(lastReply_->from, Marker::LastMove);
    board_.DrawMarker(lastReply_->to, Marker::LastMove);
  }
  if (hint_ && hint_->wholeMove) board_.DrawHint(hint_->move.from, hint_->move.to);
  if (hint_ && !hint_->wholeMove) board_.DrawMarker(hint_->move.from, Marker::Hint);
  if (selected_) board_.DrawSelection(*selected_);
}

void PuzzleWindow::OnLeftPress(platform::Point point) {
  if (geometry_.squareSize <= 0 || session_.Empty() || session_.Over()) return;
  if (point.y >= 8 * geometry_.squareSize) return;
  const BoardSquare clicked = SquareAtPoint(geometry_, point);
  const Square square = SquareAt(clicked.column - 1, clicked.row - 1);
  if (session_.Board().cells[CellIndex(square)] == PlayerNumber(session_.Solver())) {
    selected_ = square;
    Repaint();
    return;
  }
  if (selected_) PlayClicked(*selected_, square);
}

// The solver judges the move on a thread of its own, so that the window goes on painting
// through a long defence; clicks meanwhile wait, and commands, which would change the
// puzzle under it, are left alone.
void PuzzleWindow::PlayClicked(Square from, Square to) {
  PuzzleAnswer answer;
  busy_ = true;
  RunInBackground([&] { answer = session_.Play(from, to); });
  busy_ = false;
  said_ = messages::PuzzleAnswerText(session_, answer, from, to);
  if (answer.verdict != PuzzleVerdict::Illegal) {
    selected_.reset();
    hint_.reset();
    lastReply_ = answer.verdict == PuzzleVerdict::Right ? answer.reply : std::nullopt;
  }
  Repaint();
}

void PuzzleWindow::OnSize() {
  Repaint();
}

void PuzzleWindow::OnCommand(int commandId) {
  if (busy_) return;
  switch (commandId) {
    case puzzle_commands::kHint:
      return ShowHint();
    case puzzle_commands::kSolution:
      return ShowSolution();
    case puzzle_commands::kRestart:
      session_.Restart();
      return ShowPuzzle();
    case puzzle_commands::kNext:
      session_.Next();
      return ShowPuzzle();
    case puzzle_commands::kPrevious:
      session_.Previous();
      return ShowPuzzle();
    case puzzle_commands::kClose:
      return End(platform::kDialogCancel);
    case puzzle_commands::kAllLengths:
      return ChooseLength(std::nullopt);
    default:
      return ChooseLength(commandId - puzzle_commands::Length(0));
  }
}

void PuzzleWindow::ShowHint() {
  hint_ = session_.AskHint();
  if (hint_) said_ = messages::PuzzleHintText(*hint_);
  Repaint();
}

void PuzzleWindow::ShowSolution() {
  session_.PlaySolution();
  selected_.reset();
  hint_.reset();
  lastReply_.reset();
  said_ = messages::PuzzleSolutionText(session_.Current());
  Repaint();
}

// A length without puzzles chooses them all, and the menu marks what was chosen.
void PuzzleWindow::ChooseLength(std::optional<int> plies) {
  session_.ChooseLength(plies);
  SetMenuItemChecked(puzzle_commands::kAllLengths, !session_.ChosenLength());
  for (const int length : puzzle_commands::kLengths) {
    SetMenuItemChecked(puzzle_commands::Length(length), session_.ChosenLength() == length);
  }
  ShowPuzzle();
}

void PuzzleWindow::ShowPuzzle() {
  selected_.reset();
  hint_.reset();
  lastReply_.reset();
  said_.clear();
  Repaint();
}

// Larger than the largest board and its text, so that a window made smaller is cleared
// where they no longer reach.
void PuzzleWindow::Repaint() {
  MarkForPainting(platform::Rect{0, 0, 600, 600}, true);
  PaintMarked();
}

}  // namespace loa
