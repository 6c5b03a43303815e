#include <string>

#include "engine/game_state.h"
#include "platform/message_box.h"
#include "record/history.h"
#include "ui/board_geometry.h"
#include "ui/board_images.h"
#include "ui/game_dlg.h"
#include "ui/menu_resource.h"
#include "ui/resource_ids.h"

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
  dialogTemplate.helpCommandId = ID_HELP;
  return dialogTemplate;
}

}  // namespace

CGameDlg::CGameDlg()
    : platform::Dialog(MainWindowTemplate()), icon_(platform::LoadIconResource(IDR_MAINFRAME)) {}

CGameDlg::~CGameDlg() = default;

bool CGameDlg::OnInitDialog() {
  platform::Dialog::OnInitDialog();
  SetIcon(icon_);
  MeasureInitialWindow(boardGeometry, GetWindowRect());
  SetStartValues(gameState);
  InitHistory(gameState.position);
  LoadBoardImages();
  return true;
}

void CGameDlg::OnPaint() {
  OnBoardPaint();
}

void CGameDlg::OnLeftButtonDown(platform::Point point) {
  OnBoardClick(point);
}

void CGameDlg::OnSize() {
  RepaintBoard();
}

// The rectangle is larger than the largest board, so that a window made smaller is
// cleared where the board no longer reaches.
void CGameDlg::RepaintBoard() {
  InvalidateRect(platform::Rect{0, 0, 500, 500}, true);
  UpdateWindow();
}

void CGameDlg::SetProgressPosition(int position) {
  Progress().SetPosition(position);
}

void CGameDlg::SetProgressStep(int step) {
  Progress().SetStep(step);
}

void CGameDlg::SetProgressRange(int maximum) {
  Progress().SetRange(maximum);
}

void CGameDlg::StepProgress() {
  Progress().Step();
}

void CGameDlg::AnnounceWinner(std::string_view text) {
  platform::ShowApplicationMessage(std::string(text));
}

}  // namespace loa
