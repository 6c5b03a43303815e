#include <array>
#include <iterator>
#include <string>

#include "ai/play_styles.h"
#include "engine/game_state.h"
#include "engine/start_layouts.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "play/new_game.h"
#include "record/history.h"
#include "ui/game_dlg.h"
#include "ui/menu_resource.h"
#include "ui/resource_ids.h"

namespace loa {

namespace {

constexpr std::array kWhiteItems = {ID_WHITE_HUMAN, ID_WHITE_COMPUTER};
constexpr std::array kBlackItems = {ID_BLACK_HUMAN, ID_BLACK_COMPUTER};
constexpr std::array kLevelItems = {ID_LEVEL_1, ID_LEVEL_2, ID_LEVEL_3,
                                    ID_LEVEL_4, ID_LEVEL_5, ID_LEVEL_6};
constexpr std::array kStyleItems = {ID_STYLE_KAMIKAZE, ID_STYLE_CALCULATOR, ID_STYLE_NORMAL,
                                    ID_STYLE_AGGRESSOR};

constexpr const char* kAboutText =
    "Lines Of Action 1.0\n"
    "Lines of Action on your desktop: play the computer, or a friend, with the mouse.";

// A group of items behaves like radio buttons made of plain check marks.
template <std::size_t N>
void CheckOnly(platform::Dialog& dialog, const std::array<int, N>& group, int chosen) {
  for (const int item : group) dialog.CheckMenuItem(item, item == chosen);
}

void ReportOrRepaint(CGameDlg& dialog, const HistoryStep& step) {
  if (step.stepped) {
    dialog.RepaintBoard();
  } else {
    platform::ShowApplicationMessage(std::string(step.report));
  }
}

}  // namespace

const CGameDlg::CommandEntry CGameDlg::kMessageMap[] = {
    {ID_NEW_GAME_NORMAL, &CGameDlg::OnNewGameNormal},
    {ID_NEW_GAME_BORDER, &CGameDlg::OnNewGameBorder},
    {ID_NEW_GAME_INTERLACED, &CGameDlg::OnNewGameInterlaced},
    {ID_NEW_GAME_CORNER, &CGameDlg::OnNewGameCorner},
    {ID_NEW_GAME_WHY_NOT, &CGameDlg::OnNewGameWhyNot},
    {ID_NEW_GAME_FAST_NORMAL, &CGameDlg::OnNewGameFastNormal},
    {ID_LOAD_GAME, &CGameDlg::OnLoadGame},
    {ID_SAVE_GAME, &CGameDlg::OnSaveGame},
    {ID_EXIT, &CGameDlg::OnExit},
    {ID_WHITE_HUMAN, &CGameDlg::OnWhiteHuman},
    {ID_WHITE_COMPUTER, &CGameDlg::OnWhiteComputer},
    {ID_BLACK_HUMAN, &CGameDlg::OnBlackHuman},
    {ID_BLACK_COMPUTER, &CGameDlg::OnBlackComputer},
    {ID_LEVEL_1, &CGameDlg::OnLevel1},
    {ID_LEVEL_2, &CGameDlg::OnLevel2},
    {ID_LEVEL_3, &CGameDlg::OnLevel3},
    {ID_LEVEL_4, &CGameDlg::OnLevel4},
    {ID_LEVEL_5, &CGameDlg::OnLevel5},
    {ID_LEVEL_6, &CGameDlg::OnLevel6},
    {ID_TAKE_BACK, &CGameDlg::OnTakeBack},
    {ID_REPLAY, &CGameDlg::OnReplay},
    {ID_ROTATE_BOARD, &CGameDlg::OnRotateBoard},
    {ID_SHOW_MOV, &CGameDlg::OnShowMov},
    {ID_STYLE_KAMIKAZE, &CGameDlg::OnStyleKamikaze},
    {ID_STYLE_CALCULATOR, &CGameDlg::OnStyleCalculator},
    {ID_STYLE_NORMAL, &CGameDlg::OnStyleNormal},
    {ID_STYLE_AGGRESSOR, &CGameDlg::OnStyleAggressor},
    {ID_HELP, &CGameDlg::OnHelp},
    {ID_APP_ABOUT, &CGameDlg::OnAbout},
};

void CGameDlg::OnCommand(int commandId) {
  for (const CommandEntry& entry : kMessageMap) {
    if (entry.commandId == commandId) {
      (this->*entry.handler)();
      return;
    }
  }
}

void CGameDlg::OnNewGameNormal() {
  NewGame(kLayoutNormal);
}
void CGameDlg::OnNewGameBorder() {
  NewGame(kLayoutBorder);
}
void CGameDlg::OnNewGameInterlaced() {
  NewGame(kLayoutInterlaced);
}
void CGameDlg::OnNewGameCorner() {
  NewGame(kLayoutCorner);
}
void CGameDlg::OnNewGameWhyNot() {
  NewGame(kLayoutWhyNot);
}
void CGameDlg::OnNewGameFastNormal() {
  NewGame(kLayoutFastNormal);
}

void CGameDlg::NewGame(std::string_view layoutName) {
  const Layout* layout = FindStartLayout(layoutName);
  if (layout == nullptr) return;
  StartNewGame(*layout);
  RepaintBoard();
}

void CGameDlg::OnLoadGame() {
  LoadGame();
}
void CGameDlg::OnSaveGame() {
  SaveGame();
}

void CGameDlg::OnExit() {
  if (platform::ShowApplicationMessage("quit game ?", platform::BoxButtons::YesNo) ==
      platform::BoxAnswer::Yes) {
    platform::ExitProcess(0);
  }
}

void CGameDlg::OnWhiteHuman() {
  ChoosePlayer(0, 1, ID_WHITE_HUMAN);
}
void CGameDlg::OnWhiteComputer() {
  ChoosePlayer(0, 0, ID_WHITE_COMPUTER);
}
void CGameDlg::OnBlackHuman() {
  ChoosePlayer(1, 1, ID_BLACK_HUMAN);
}
void CGameDlg::OnBlackComputer() {
  ChoosePlayer(1, 0, ID_BLACK_COMPUTER);
}

void CGameDlg::ChoosePlayer(int colourIndex, int human, int commandId) {
  gameState.isHuman[colourIndex] = human;
  CheckOnly(*this, colourIndex == 0 ? kWhiteItems : kBlackItems, commandId);
}

void CGameDlg::OnLevel1() {
  ChooseLevel(1);
}
void CGameDlg::OnLevel2() {
  ChooseLevel(2);
}
void CGameDlg::OnLevel3() {
  ChooseLevel(3);
}
void CGameDlg::OnLevel4() {
  ChooseLevel(4);
}
void CGameDlg::OnLevel5() {
  ChooseLevel(5);
}
void CGameDlg::OnLevel6() {
  ChooseLevel(6);
}

void CGameDlg::ChooseLevel(int level) {
  gameState.level = level;
  CheckOnly(*this, kLevelItems, kLevelItems[static_cast<std::size_t>(level - 1)]);
}

void CGameDlg::OnTakeBack() {
  ReportOrRepaint(*this, TakeBack());
}
void CGameDlg::OnReplay() {
  ReportOrRepaint(*this, Replay());
}

void CGameDlg::OnRotateBoard() {
  RotateCells(gameState.position);
  RepaintBoard();
}

// Switching the markers on draws nothing now: they come with the next selection.
void CGameDlg::OnShowMov() {
  gameState.showTargets = gameState.showTargets == 1 ? 0 : 1;
  CheckMenuItem(ID_SHOW_MOV, gameState.showTargets == 1);
  if (gameState.showTargets == 0) HideTargets();
}

void CGameDlg::OnStyleKamikaze() {
  ChooseStyle(kStyleKamikaze, ID_STYLE_KAMIKAZE);
}
void CGameDlg::OnStyleCalculator() {
  ChooseStyle(kStyleCalculator, ID_STYLE_CALCULATOR);
}
void CGameDlg::OnStyleNormal() {
  ChooseStyle(kStyleNormal, ID_STYLE_NORMAL);
}
void CGameDlg::OnStyleAggressor() {
  ChooseStyle(kStyleAggressor, ID_STYLE_AGGRESSOR);
}

void CGameDlg::ChooseStyle(std::string_view styleName, int commandId) {
  const PlayStyle* style = FindPlayStyle(styleName);
  if (style == nullptr) return;
  ChoosePlayStyle(gameState, *style);
  CheckOnly(*this, kStyleItems, commandId);
}

void CGameDlg::OnHelp() {
  platform::ShowApplicationMessage("Help not done yet");
}

void CGameDlg::OnAbout() {
  platform::ShowMessageBox(platform::MessageBoxRequest{
      kAboutText, "About", platform::BoxButtons::Ok, platform::BoxIcon::Information});
}

}  // namespace loa
