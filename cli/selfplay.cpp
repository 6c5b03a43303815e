#include "cli/selfplay.h"

#include <chrono>
#include <cstdio>

#include "ai/move_choice.h"
#include "ai/search.h"
#include "engine/game_state.h"
#include "engine/move_rules.h"
#include "play/computer_turn.h"
#include "play/new_game.h"
#include "record/history.h"

namespace loa::cli {

namespace {

// The command line's stand-in for the window: no progress bar, and the announcement is
// kept for the move's line.
class MessageCollector : public ComputerPlayerView {
 public:
  void SetProgressPosition(int) override {}
  void SetProgressStep(int) override {}
  void SetProgressRange(int) override {}
  void StepProgress() override {}
  void AnnounceWinner(std::string_view text) override { messages.emplace_back(text); }

  std::vector<std::string> messages;
};

// The position becomes the current one and is recorded, with the turn state reset as
// after loading a game.
void StartFromPosition(const Layout& layout) {
  SetupPosition(gameState.position, layout);
  RecordPosition(gameState.position);
  ResetTurnState(gameState);
}

// Where the move goes and what it would do, read before it is applied; a move that the
// rules refuse (no legal move was left) is marked so.
void DescribeMove(const MoveChoice& choice, ClickReport& report) {
  const ComputerMovePath path = PathOfComputerMove(gameState, choice);
  report.hasPiece = path.hasPiece;
  if (!path.hasPiece) return;
  report.fromColumn = path.fromX + 1;
  report.fromRow = path.fromY + 1;
  report.toColumn = path.toX + 1;
  report.toRow = path.toY + 1;
  Position trial = gameState.position;
  const int result = TryMove(trial, choice.mover, choice.pieceIndex, choice.direction);
  report.legal = result == Moved || result == Captured;
  report.captured = result == Captured;
}

std::string Square(int column, int row) {
  char text[32];
  std::snprintf(text, sizeof text, "(%d,%d)", column, row);
  return text;
}

std::string MoveText(const ClickReport& report) {
  if (!report.hasPiece) return "no piece left to move";
  std::string text = Square(report.fromColumn, report.fromRow);
  text += " -> ";
  text += Square(report.toColumn, report.toRow);
  if (!report.legal) text += "  no legal move, nothing moved";
  if (report.captured) text += "  captures";
  return text;
}

std::string SearchText(const ClickReport& report) {
  if (report.immediateWin) return "no search";
  char text[96];
  std::snprintf(text, sizeof text, "depth %d  nodes %llu%s", report.depth,
                static_cast<unsigned long long>(report.nodes),
                report.stoppedByNodeLimit ? " (node limit reached)" : "");
  return text;
}

}  // namespace

void StartSelfplay(const SelfplaySettings& settings) {
  SetStartValues(gameState);
  InitHistory(gameState.position);
  gameState.isHuman[0] = 0;
  gameState.isHuman[1] = 0;
  ChoosePlayStyle(gameState, *settings.style);
  SetSearchNodeLimit(settings.nodeLimit);
  if (settings.newGameLayout) StartNewGame(*settings.newGameLayout);
  if (settings.fromPosition) StartFromPosition(*settings.fromPosition);
  gameState.sideToMove = settings.sideToMove;
}

ClickReport PlayClick(const int levels[2]) {
  ClickReport report{};
  report.mover = gameState.sideToMove + 1;
  gameState.level = levels[gameState.sideToMove];
  UpdateCaptureValues(gameState);
  MessageCollector view;
  const auto start = std::chrono::steady_clock::now();
  const MoveChoice choice = ChooseMove(view, gameState);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  report.milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
  report.immediateWin = choice.immediateWin;
  report.depth = gameState.searchDepth;
  report.nodes = choice.immediateWin ? 0 : LastSearchStats().nodes;
  report.stoppedByNodeLimit = !choice.immediateWin && LastSearchStats().stopped;
  DescribeMove(choice, report);
  report.messages = std::move(view.messages);
  if (PlayComputerMove(gameState, choice)) report.messages.emplace_back("game is over !");
  return report;
}

std::string FormatClick(int moveNumber, const ClickReport& report) {
  char head[32];
  std::snprintf(head, sizeof head, "%d. %s  ", moveNumber,
                report.mover == kWhite ? "white" : "black");
  std::string line = head;
  line += MoveText(report);
  line += "  ";
  line += SearchText(report);
  line += "  ";
  line += std::to_string(report.milliseconds);
  line += " ms";
  for (const std::string& message : report.messages) {
    line += "  \"";
    line += message;
    line += '"';
  }
  return line;
}

}  // namespace loa::cli
