#include "cli/selfplay.h"

#include <chrono>
#include <cstdio>

#include "cli/colour_names.h"
#include "messages/game_messages.h"
#include "record/notation.h"

namespace loa::cli {

namespace {

// Where the move goes and what it would do, as planned before it is applied; a move that
// the rules refuse (no legal move was left) is marked so.
void DescribeMove(const ComputerPlan& plan, ClickReport& report) {
  report.hasPiece = plan.path.hasPiece;
  if (!plan.path.hasPiece) return;
  report.fromColumn = plan.path.from.x + 1;
  report.fromRow = plan.path.from.y + 1;
  report.toColumn = plan.path.to.x + 1;
  report.toRow = plan.path.to.y + 1;
  report.move = plan.move;
}

// The move in the players' notation; a move that the rules refused may name a square off
// the board, which is shown by its column and row.
std::string MoveText(const ClickReport& report) {
  if (!report.hasPiece) return "no piece left to move";
  if (!report.move) {
    char text[64];
    std::snprintf(text, sizeof text, "(%d,%d) -> (%d,%d)  no legal move, nothing moved",
                  report.fromColumn, report.fromRow, report.toColumn, report.toRow);
    return text;
  }
  return notation::MoveText(*report.move);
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

Selfplay::Selfplay(const SelfplaySettings& settings) : settings_(settings) {
  game_.SetHuman(Colour::White, false);
  game_.SetHuman(Colour::Black, false);
  game_.SetStyle(*settings.style);
  game_.SetThreads(settings.threads);
  if (settings.newGame != nullptr) game_.NewGame(*settings.newGame);
  if (settings.fromPosition) game_.StartFrom(*settings.fromPosition);
  game_.SetSideToMove(settings.sideToMove);
}

// The mover's level, the node limit of the six levels (the Master has none) and the
// Master's move time and strength.
SearchLimits Selfplay::LimitsFor(Colour mover) const {
  SearchLimits limits;
  limits.master = settings_.master[IndexOf(mover)];
  limits.level = settings_.levels[IndexOf(mover)];
  if (!limits.master) limits.nodes = settings_.nodeLimit;
  limits.moveTime = std::chrono::milliseconds(settings_.masterMoveTimeMs);
  limits.strength = settings_.masterStrength;
  limits.threads = settings_.threads;
  return limits;
}

ClickReport Selfplay::PlayClick() {
  ClickReport report{};
  report.mover = game_.SideToMove();
  game_.ApplyPlayStyle();
  SilentComputerPlayerView view;
  const auto start = std::chrono::steady_clock::now();
  const ComputerPlan plan = players_.Plan(game_, LimitsFor(report.mover), view);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  report.milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
  report.immediateWin = plan.immediateWin;
  report.nodes = plan.nodes;
  report.stoppedByNodeLimit = plan.nodesRanOut;
  if (plan.immediateWin) report.messages.emplace_back(messages::WinnerAnnouncement(plan.mover));
  DescribeMove(plan, report);
  const ComputerMoveOutcome outcome = game_.CommitComputerMove(plan);
  report.depth = game_.SearchDepth();
  if (outcome == ComputerMoveOutcome::GameWasOver)
    report.messages.emplace_back(messages::kGameIsOver);
  return report;
}

std::string FormatClick(int moveNumber, const ClickReport& report) {
  char head[32];
  std::snprintf(head, sizeof head, "%d. %s  ", moveNumber, ColourName(report.mover).data());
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
