#pragma once

#include <string_view>

#include "ai/computer_player_view.h"
#include "engine/position.h"
#include "platform/dialog.h"
#include "platform/geometry.h"
#include "platform/images.h"

namespace loa {

inline constexpr platform::Colour kLastMoveColour = 0xFF0000;  // blue
inline constexpr platform::Colour kTargetColour = 0xFF64;      // green

// The main window: the board in the client area, the menu bar, and the "Thinking"
// progress bar that the computer advances while it searches.
class CGameDlg final : public platform::Dialog, public ComputerPlayerView {
 public:
  CGameDlg();
  ~CGameDlg() override;

  // Redraws the whole board at once, wiping every mark.
  void RepaintBoard();

  // Drawing. Columns and rows count from 1 for the square operations and from 0 for
  // the moves, as their callers hold them.
  void OnBoardPaint();
  void DrawBoard(const Position& position);
  void DrawSquare(int column, int row, int value);
  void DrawSelection(int column, int row);
  void DrawMarker(int column, int row, platform::Colour colour);
  void AnimateSlide(const Position& position, int x0, int y0, int x1, int y1);
  void DrawPath(const Position& position, int x0, int y0, int x1, int y1);
  void RedrawAll(const Position& position);
  void ShowTargets();
  void HideTargets();

  // A left click in the client area: all play happens here.
  void OnBoardClick(platform::Point point);

  void SaveGame();
  void LoadGame();

  // What the computer shows while it thinks.
  void SetProgressPosition(int position) override;
  void SetProgressStep(int step) override;
  void SetProgressRange(int maximum) override;
  void StepProgress() override;
  void AnnounceWinner(std::string_view text) override;

 protected:
  bool OnInitDialog() override;
  void OnPaint() override;
  void OnLeftButtonDown(platform::Point point) override;
  void OnSize() override;
  void OnCommand(int commandId) override;

 private:
  struct CommandEntry {
    int commandId;
    void (CGameDlg::*handler)();
  };
  static const CommandEntry kMessageMap[];

  // Turn flow.
  void SelectPiece(int mover);
  bool MoveSelectedPiece(int mover);
  bool TellHumanResult(int mover);
  void PlayComputerTurn();

  // Menu commands, one handler each.
  void OnNewGameNormal();
  void OnNewGameBorder();
  void OnNewGameInterlaced();
  void OnNewGameCorner();
  void OnNewGameWhyNot();
  void OnNewGameFastNormal();
  void OnLoadGame();
  void OnSaveGame();
  void OnExit();
  void OnWhiteHuman();
  void OnWhiteComputer();
  void OnBlackHuman();
  void OnBlackComputer();
  void OnLevel1();
  void OnLevel2();
  void OnLevel3();
  void OnLevel4();
  void OnLevel5();
  void OnLevel6();
  void OnTakeBack();
  void OnReplay();
  void OnRotateBoard();
  void OnShowMov();
  void OnStyleKamikaze();
  void OnStyleCalculator();
  void OnStyleNormal();
  void OnStyleAggressor();
  void OnHelp();
  void OnAbout();

  void NewGame(std::string_view layoutName);
  void ChoosePlayer(int colourIndex, int human, int commandId);
  void ChooseLevel(int level);
  void ChooseStyle(std::string_view styleName, int commandId);

  platform::Icon icon_;
};

}  // namespace loa
