#include "ui/game_window.h"

#include "engine/start_layouts.h"
#include "platform/background_work.h"
#include "ui/analysis_view.h"
#include "ui/commands.h"
#include "ui/game_menu.h"
#include "ui/pictures.h"
#include "ui/position_lines.h"
#include "ui/puzzle_window.h"
#include "ui/window_title.h"

namespace loa {

namespace {

// The board is 400 pixels square at the window's initial size, the largest it gets.
platform::DialogTemplate MainWindowTemplate() {
  platform::DialogTemplate dialogTemplate;
  dialogTemplate.title = MainWindowTitle({}, nullptr);
  dialogTemplate.clientWidth = 8 * kTileSize;
  dialogTemplate.clientHeight = 8 * kTileSize;
  dialogTemplate.menu = GameMenu();
  dialogTemplate.progressLabel = "Thinking";
  dialogTemplate.helpCommandId = commands::kHelp;
  return dialogTemplate;
}

// The commands after which the game in play no longer matters.
bool StartsOver(int commandId) {
  if (commandId == commands::kLoadGame || commandId == commands::kExit) return true;
  for (std::size_t i = 0; i < StartLayouts().size(); ++i) {
    if (commandId == commands::NewGame(i)) return true;
  }
  return false;
}

// The commands that change the game itself rather than the step shown of it.
bool ChangesTheGame(int commandId) {
  if (commandId == commands::kLoadGame || commandId == commands::kSetUpPosition) return true;
  for (std::size_t i = 0; i < StartLayouts().size(); ++i) {
    if (commandId == commands::NewGame(i)) return true;
  }
  return false;
}

bool GoesToAnotherStep(int commandId) {
  return commandId == commands::kTakeBack || commandId == commands::kReplay;
}

// The commands that show a position of the game, so that the board being set up, if
// any, is given up first.
bool ShowsAnotherPosition(int commandId) {
  switch (commandId) {
    case commands::kLoadGame:
    case commands::kTakeBack:
    case commands::kReplay:
    case commands::kRotateBoard:
    case commands::kHint:
      return true;
    default:
      return commandId != commands::kExit && StartsOver(commandId);
  }
}

}  // namespace

GameWindow::GameWindow(std::optional<std::string> startFile, WindowView view)
    : platform::Dialog(MainWindowTemplate()),
      board_(*this, geometry_, images_),
      icon_(platform::LoadIconResource(pictures::kIcon)),
      commands_(BuildCommands()),
      moveList_("Moves", {"White", "Black"}),
      startFile_(std::move(startFile)),
      startView_(view) {
  moveList_.onChoose = [this](platform::TableCell cell) {
    RunOrHold([this, cell] { GoToMove(cell); }, StepStopsTheSearch());
  };
  moveList_.onClosed = [this] { SetMenuItemChecked(commands::kMoveList, false); };
}

GameWindow::~GameWindow() = default;

bool GameWindow::OnOpen() {
  platform::Dialog::OnOpen();
  SetIcon(icon_);
  MeasureInitialWindow(geometry_, ScreenRect());
  images_.Load();
  if (startFile_) LoadGameFile(*startFile_, Game::Shown::LastPosition);
  if (startView_ == WindowView::Player) EnterPlayerView();
  return true;
}

void GameWindow::OnPaint() {
  if (playerView_) {
    PaintPlayerView();
  } else {
    ScaleToWindow(geometry_, ScreenRect());
    DrawBoard(ShownPosition());
  }
  // A minimised window shows its icon, centred, where it would show the board.
  if (!IsMinimised()) return;
  platform::PaintCycle cycle(*this);
  cycle.EraseBackground();
  const platform::Rect client = ClientRect();
  cycle.DrawIconAt(icon_, platform::Point{(client.Width() - icon_.Width() + 1) / 2,
                                          (client.Height() - icon_.Height() + 1) / 2});
}

// In the player's view the squares alone are the board, which a press gives the keys;
// the margin and the panel are not.
void GameWindow::OnLeftPress(platform::Point point) {
  if (playerView_ && !CurrentLayout().squares.Contains(point)) {
    OnPanelPress(point);
    return;
  }
  GiveKeysToMoves(false);
  OnBoardClick(point);
  ShowMoveList();
  RunHeld();
}

void GameWindow::OnSize() {
  RepaintBoard();
}

// A command that changes the game stops the analysis of the position shown as it comes,
// before it waits for anything.
void GameWindow::OnCommand(int commandId) {
  if (ChangesTheGame(commandId)) StopPositionAnalysis();
  const bool stops =
      StartsOver(commandId) || (GoesToAnotherStep(commandId) && StepStopsTheSearch());
  RunOrHold([this, commandId] { RunCommand(commandId); }, stops);
}

void GameWindow::RunCommand(int commandId) {
  for (const Command& command : commands_) {
    if (command.id == commandId) {
      if (ShowsAnotherPosition(commandId)) LeaveEditor();
      command.run();
      ShowMoveList();
      return;
    }
  }
}

void GameWindow::RunOrHold(std::function<void()> action, bool stopsTheSearch) {
  if (busy_) {
    held_.push_back(std::move(action));
    if (stopsTheSearch) stopSearch_ = true;
    return;
  }
  action();
  RunHeld();
}

// A held action may make the window busy again, and hold more; the stop request lasts
// until every action held behind it has run, so that no search starts in between.
void GameWindow::RunHeld() {
  while (!busy_ && !held_.empty()) {
    const std::function<void()> action = std::move(held_.front());
    held_.erase(held_.begin());
    action();
  }
  if (busy_) return;
  stopSearch_ = false;
  FollowShownPosition();
}

// The rectangle is larger than the largest board, so that a window made smaller is
// cleared where the board no longer reaches; the player's view fills the client area.
void GameWindow::RepaintBoard() {
  MarkForPainting(playerView_ ? ClientRect() : platform::Rect{0, 0, 500, 500}, true);
  PaintMarked();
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
