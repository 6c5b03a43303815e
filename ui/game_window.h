#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/computer_player_view.h"
#include "engine/position.h"
#include "platform/dialog.h"
#include "platform/geometry.h"
#include "platform/images.h"
#include "platform/table_window.h"
#include "platform/text_window.h"
#include "play/computer_players.h"
#include "play/game.h"
#include "ui/board_geometry.h"
#include "ui/board_images.h"
#include "ui/board_view.h"
#include "ui/game_state_lines.h"
#include "ui/player_layout.h"
#include "ui/position_editor.h"
#include "ui/selection.h"
#include "ui/side_panel.h"

namespace loa {

struct GameAnalysis;
struct ShownPositionAnalysis;
class PuzzleWindow;

// The program's name, the caption of its message boxes.
inline constexpr const char* kApplicationName = "Lines Of Action";

// How the main window shows its game: the board alone, at most the size it opens with,
// above the "Thinking" row; or the player's view, a board that grows with the window
// beside a panel with the state of the game and its moves.
enum class WindowView { Specified, Player };

// The main window: the board of its game in the client area, the menu bar, and the
// "Thinking" progress bar that the computer advances while it searches. It owns the
// game and the state of a person's turn on the board.
class GameWindow final : public platform::Dialog, public ComputerPlayerView {
 public:
  // The window opens with the usual new game, and then loads the file, when one is given,
  // as Load Game does, but shows the file's last position, for play to go on from there.
  explicit GameWindow(std::optional<std::string> startFile = std::nullopt,
                      WindowView view = WindowView::Specified);
  ~GameWindow() override;

  Game& CurrentGame() { return game_; }
  const Selection& CurrentSelection() const { return selection_; }
  const BoardGeometry& Geometry() const { return geometry_; }
  // The marks that the board shows now.
  const BoardMarks& Marks() const { return board_.Marks(); }
  platform::TableWindow& MoveList() { return moveList_; }
  // The window of the rules and keys, made when first asked for; null before.
  platform::TextWindow* RulesAndKeys() { return rulesAndKeys_.get(); }
  // The game's analysis and its graph, made when first asked for.
  GameAnalysis& AnalysisState();
  // The analysis of the position shown, made when first asked for.
  ShownPositionAnalysis& PositionAnalysisState();
  // The board being set up, while the window is an editor of positions; null otherwise.
  const PositionEditor* Editor() const { return editor_ ? &*editor_ : nullptr; }
  // The puzzle window while it is open; null otherwise.
  PuzzleWindow* Puzzles() { return puzzles_.get(); }

  bool InPlayerView() const { return playerView_; }
  // The player's view's side panel: where it lies and what it shows, as last drawn.
  platform::Rect PanelRect() const;
  const PanelContent& Panel() const { return panel_; }
  // The keyboard's square cursor on the board, shown in the player's view while the keys
  // go to the board; none otherwise. Counted from 0, as the screen shows the squares.
  std::optional<Square> KeyboardCursor() const { return board_.Cursor(); }

  // Redraws the whole board at once, wiping every mark.
  void RepaintBoard();

  // Drawing. Columns and rows count from 1 for the square operations and from 0 for
  // the moves, as their callers hold them.
  void DrawBoard(const Position& position);
  void DrawSquare(int column, int row, int value);
  void DrawSelection(int column, int row);
  void DrawMarker(int column, int row, platform::Colour colour);
  void AnimateSlide(const Position& position, int x0, int y0, int x1, int y1);
  void DrawPath(const Position& position, int x0, int y0, int x1, int y1);
  void RedrawAll(const Position& position);
  void ShowTargets();
  void HideTargets();

  // What the computer shows while it thinks.
  void TurnStarted(int tries) override;
  void CandidatesToSearch(int count) override;
  void CandidateStarted() override;
  void DepthCompleted(const DepthReport& report) override;

 protected:
  bool OnOpen() override;
  void OnPaint() override;
  void OnLeftPress(platform::Point point) override;
  void OnPointerMove(platform::Point point, bool leftHeld) override;
  void OnLeftRelease(platform::Point point) override;
  void OnSize() override;
  void OnCommand(int commandId) override;
  bool OnKey(platform::DialogKey key) override;
  void OnCloseRequest(int result) override;

 private:
  struct Command {
    int id;
    std::function<void()> run;
  };

  // Turn flow: all play happens in a left click.
  void OnBoardClick(platform::Point point);
  void SelectPiece(int mover);
  bool MoveSelectedPiece();
  void PlayComputerTurn();
  // Runs what keeps the window busy while its thread goes on answering the desktop: the
  // computer's search, which the stop request ends early, or a slide.
  void Think(const std::function<void()>& work);
  void Slide(const Position& position, Square from, Square to);
  // A command, or a choice in the move list, that comes while the window is busy waits
  // until the click or command that made it busy is done; one that starts over (a new
  // game, a load, the end) stops the computer's search first.
  void RunOrHold(std::function<void()> action, bool stopsTheSearch);
  // Whether going to another step of the game (take back, replay, a choice in the move
  // list or the graph) stops the search. The Master thinks for seconds, and a player who
  // steps meanwhile means the position shown, so its search gives way; the six levels'
  // think is waited for, as their clicks are.
  bool StepStopsTheSearch() const { return game_.ThinksAsMaster(); }
  void RunHeld();
  void RunCommand(int commandId);

  // Menu commands.
  std::vector<Command> BuildCommands();
  void NewGame(const StartLayout& start);
  void ChoosePlayer(Colour colour, bool human);
  void ChooseLevel(int level);
  void ChooseMasterLevel(std::size_t masterIndex);
  void ChooseMasterStrength();
  void ChooseStyle(std::size_t styleIndex);
  void TakeBack();
  void Replay();
  void RotateBoard();
  void ToggleShowMoves();
  void ToggleMoveList();
  void ShowHint();
  void ToggleCoordinates();
  // Set up position: the first choice makes the board an editor, the next one asks for
  // the side to move and plays on from the board, or leaves the game as it was.
  void SetUpPosition();
  void FinishSetUp();
  void EditSquare(platform::Point point);
  void LeaveEditor();
  // The position the board shows: the one being set up, or the game's.
  const Position& ShownPosition() const;
  void Exit();
  // File, "Puzzles": the window of the puzzles that come with the program, shown until it
  // is closed, or a message where there are none.
  void OpenPuzzles();
  void ShowHelp();
  void ShowAbout();
  void ShowRulesAndKeys();
  void SaveGame();
  void LoadGame();
  void LoadGameFile(const std::string& path, Game::Shown shown = Game::Shown::FirstNode);
  // The file that the window shows, named in its title (ui/window_title.cpp); an empty
  // path for none.
  void ShowFile(const std::string& path);
  void ShowTitle();

  // The player's view (ui/player_view.cpp): switching to it and back, its layout, and
  // its panel, which follows the game as the move list does.
  void TogglePlayerView();
  void EnterPlayerView();
  void LeavePlayerView();
  PlayerLayout CurrentLayout() const;
  void PaintPlayerView();
  void RefreshPanel();
  void OnPanelPress(platform::Point point);

  // "Analyse position" in the player's view (ui/position_analysis_view.cpp): the Master
  // searches the position shown until it is stopped, following the steps through the
  // game; anything that changes the game stops it at once.
  void ToggleAnalysePosition();
  void AnalyseShownPosition();
  void StopPositionAnalysis();
  void FollowShownPosition();
  // The panel's graph of the game's values: the point under the pointer, and a click on
  // one going to its step.
  void HoverPanelGraph(platform::Point point);
  bool ChoosePanelGraphPoint(platform::Point point);
  // Play by keyboard in the player's view (ui/board_keys.cpp): the keys go to the board,
  // whose cursor they move and press, or to the panel's moves, as the Moves window's do.
  bool OnBoardKey(platform::DialogKey key);
  bool OnMovesKey(platform::DialogKey key);
  bool RunKey(std::function<void()> action);
  void GiveKeysToMoves(bool toMoves);
  void ShowCursor();
  void MoveCursor(int dx, int dy);
  void PressAtCursor();
  void DropSelection();

  // The move list window, which follows the game.
  void ShowMoveList();
  void GoToMove(platform::TableCell cell);

  // The analysis of the game shown, in the background, and its graph (ui/analysis_view.cpp).
  void ToggleAnalysis();
  // Shows or hides the graph alone: the values of an analysis made before, or those a
  // loaded file noted.
  void ToggleAnalysisGraph();
  void ShowAnalysisGraph();
  void ShowAnalysis();
  void GoToAnalysedMove(int index);
  void GoToAnalysedNode(int node);
  std::vector<PositionNote> AnalysisNotes() const;

  Game game_;
  // Beside the game for as long as it lives: their generator decides its moves.
  ComputerPlayers players_;
  Selection selection_;
  BoardGeometry geometry_;
  BoardImages images_;
  BoardView board_;
  bool busy_ = false;
  std::atomic<bool> stopSearch_ = false;
  std::vector<std::function<void()>> held_;
  platform::Icon icon_;
  std::vector<Command> commands_;
  std::optional<PositionEditor> editor_;
  platform::TableWindow moveList_;
  std::unique_ptr<platform::TextWindow> rulesAndKeys_;
  std::optional<std::string> startFile_;
  WindowView startView_;
  bool playerView_ = false;
  int panelWidth_ = kDefaultPanelWidth;
  bool draggingPanelEdge_ = false;
  Square cursor_ = SquareAt(0, 7);
  bool movesHaveKeys_ = false;
  // The client area of the specified view, which leaving the player's view gives back.
  platform::Rect specifiedClient_;
  std::optional<Thinking> thinking_;
  PanelContent panel_;
  std::string shownFile_;
  std::unique_ptr<PuzzleWindow> puzzles_;
  std::optional<int> panelGraphHover_;
  std::vector<int> panelGraphColumns_;  // the history's step of each column of the panel's graph
  // Last, so that their work stops before anything it reports to goes.
  std::unique_ptr<GameAnalysis> analysis_;
  std::unique_ptr<ShownPositionAnalysis> positionAnalysis_;
};

}  // namespace loa
