#include "ui/game_window.h"

#include "platform/background_work.h"
#include "ui/commands.h"
#include "ui/game_menu.h"
#include "ui/pictures.h"

namespace loa {

namespace {

// The board is 400 pixels square at the window's initial size, the largest it gets.
platform::DialogTemplate MainWindowTemplate() {
  platform::DialogTemplate dialogTemplate;
  dialogTemplate.title = "Lines Of Action";
  dialogTemplate.clientWidth = 8 * kTileSize;
  dialogTemplate.clientHeight = 8 * kTileSize;
  dialogTemplate.menu = GameMenu();
  dialogTemplate.progressLabel = "Thinking";
  dialogTemplate.helpCommandId = commands::kHelp;
  return dialogTemplate;
}

}  // namespace

GameWindow::GameWindow(std::optional<std::string> startFile)
    : platform::Dialog(MainWindowTemplate()),
      icon_(platform::LoadIconResource(pictures::kIcon)),
      commands_(BuildCommands()),
      moveList_("Moves", {"White", "Black"}),
      startFile_(std::move(startFile)) {
  moveList_.onChoose = [this](platform::TableCell cell) { GoToMove(cell); };
  moveList_.onClosed = [this] { CheckMenuItem(commands::kMoveList, false); };
}

GameWindow::~GameWindow() = default;

bool GameWindow::OnInitDialog() {
  platform::Dialog::OnInitDialog();
  SetIcon(icon_);
  MeasureInitialWindow(geometry_, GetWindowRect());
  images_.Load();
  if (startFile_) LoadGameFile(*startFile_);
  return true;
}

void GameWindow::OnPaint() {
  ScaleToWindow(geometry_, GetWindowRect());
  DrawBoard(game_.CurrentPosition());
  // A minimised window shows its icon, centred, where it would show the board.
  if (!IsIconic()) return;
  platform::PaintCycle cycle(*this);
  cycle.EraseBackground();
  const platform::Rect client = GetClientRect();
  cycle.DrawIconAt(icon_, platform::Point{(client.Width() - icon_.Width() + 1) / 2,
                                          (client.Height() - icon_.Height() + 1) / 2});
}

void GameWindow::OnLeftButtonDown(platform::Point point) {
  OnBoardClick(point);
  ShowMoveList();
}

void GameWindow::OnSize() {
  RepaintBoard();
}

void GameWindow::OnCommand(int commandId) {
  for (const Command& command : commands_) {
    if (command.id == commandId) {
      command.run();
      ShowMoveList();
      return;
    }
  }
}

// The rectangle is larger than the largest board, so that a window made smaller is
// cleared where the board no longer reaches.
void GameWindow::RepaintBoard() {
  InvalidateRect(platform::Rect{0, 0, 500, 500}, true);
  UpdateWindow();
}

// The computer thinks on a thread of its own; what it shows is drawn on the window's.
void GameWindow::TurnStarted(int tries) {
  platform::RunOnWindowThread([this, tries] {
    Progress().SetPosition(0);
    Progress().SetStep(1);
    Progress().SetRange(tries);
  });
}

void GameWindow::CandidatesToSearch(int count) {
  platform::RunOnWindowThread([this, count] { Progress().SetRange(count); });
}

void GameWindow::CandidateStarted() {
  platform::RunOnWindowThread([this] { Progress().Step(); });
}

}  // namespace loa
