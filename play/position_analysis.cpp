#include "play/position_analysis.h"

#include <algorithm>
#include <utility>

#include "ai/master/board.h"
#include "ai/squares/search_move.h"

namespace loa {

PositionAnalysis::PositionAnalysis(std::size_t tableBytes) : search_(tableBytes) {}

PositionAnalysis::~PositionAnalysis() {
  Stop();
}

void PositionAnalysis::Start(const Position& position, Colour toMove,
                             const PositionAnalysisLimits& limits, Report report) {
  Stop();
  search_.Clear();
  cancel_ = false;
  running_ = true;
  worker_ = std::thread(&PositionAnalysis::Run, this, position, toMove, limits, std::move(report));
}

void PositionAnalysis::Stop() {
  cancel_ = true;
  if (worker_.joinable()) worker_.join();
  running_ = false;
}

void PositionAnalysis::Run(Position position, Colour toMove, PositionAnalysisLimits limits,
                           Report report) {
  const int last = limits.depth > 0 ? std::min(limits.depth, master::kMaxDepth) : master::kMaxDepth;
  for (int depth = 1; depth <= last; ++depth) {
    PositionLines found;
    if (!SearchDepth(position, toMove, limits, depth, found)) break;
    if (report) report(found);
  }
  running_ = false;
}

bool PositionAnalysis::SearchDepth(const Position& position, Colour toMove,
                                   const PositionAnalysisLimits& limits, int depth,
                                   PositionLines& found) {
  const master::Board board = master::Board::FromPosition(position, toMove);
  master::SearchLimits pass;
  pass.depth = depth;
  pass.nodes = limits.nodes;
  pass.threads = limits.threads;
  found.depth = depth;
  const std::vector<master::SearchInfo> best =
      master::SearchBestRootMoves(search_, board, pass, kAnalysedLines, nullptr, &cancel_);
  if (cancel_) return false;
  for (const master::SearchInfo& info : best) {
    found.lines.push_back(
        AnalysedLine{info.score, info.depth, squares::EngineMoves(position, toMove, info.pv)});
  }
  return true;
}

}  // namespace loa
