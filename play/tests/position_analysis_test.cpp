#include "play/position_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/legal_moves.h"
#include "engine/start_layouts.h"
#include "testing/positions.h"

namespace loa {
namespace {

// What the worker reported, kept for the test's thread.
struct Reports {
  std::mutex mutex;
  std::vector<PositionLines> seen;

  PositionAnalysis::Report Keeper() {
    return [this](const PositionLines& lines) {
      const std::lock_guard<std::mutex> lock(mutex);
      seen.push_back(lines);
    };
  }
  std::size_t Count() {
    const std::lock_guard<std::mutex> lock(mutex);
    return seen.size();
  }
};

Position StartPosition() {
  return testing::FromLayout(StartLayouts()[0].layout);
}

PositionAnalysisLimits ToDepth(int depth) {
  PositionAnalysisLimits limits;
  limits.depth = depth;
  return limits;
}

std::vector<PositionLines> Analyse(const Position& position, Colour toMove, int depth) {
  Reports reports;
  PositionAnalysis analysis(std::size_t{1} << 20);
  analysis.Start(position, toMove, ToDepth(depth), reports.Keeper());
  while (analysis.Running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  analysis.Stop();
  return reports.seen;
}

bool IsLegal(const Position& position, Colour colour, const Move& move) {
  const MoveList legal = LegalMoves(position, colour);
  return std::find(legal.begin(), legal.end(), move) != legal.end();
}

TEST(PositionAnalysis, ReportsThreeDifferentBestMovesAtEachDepthInTurn) {
  const Position start = StartPosition();
  const std::vector<PositionLines> reports = Analyse(start, Colour::White, 4);
  ASSERT_EQ(reports.size(), 4u);
  for (std::size_t i = 0; i < reports.size(); ++i) {
    const PositionLines& report = reports[i];
    EXPECT_EQ(report.depth, static_cast<int>(i) + 1);
    ASSERT_EQ(report.lines.size(), 3u);
    std::vector<Move> firsts;
    for (const AnalysedLine& line : report.lines) {
      EXPECT_EQ(line.depth, report.depth);
      ASSERT_FALSE(line.line.empty());
      EXPECT_TRUE(IsLegal(start, Colour::White, line.line.front()));
      EXPECT_EQ(std::count(firsts.begin(), firsts.end(), line.line.front()), 0);
      firsts.push_back(line.line.front());
    }
  }
}

TEST(PositionAnalysis, GivesTheSameLinesForTheSamePositionWhateverCameBefore) {
  const Position start = StartPosition();
  const std::vector<PositionLines> first = Analyse(start, Colour::Black, 3);
  PositionAnalysis analysis(std::size_t{1} << 20);
  Reports reports;
  analysis.Start(start, Colour::White, ToDepth(3), nullptr);
  analysis.Start(start, Colour::Black, ToDepth(3), reports.Keeper());
  while (analysis.Running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(reports.seen.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    ASSERT_EQ(reports.seen[i].lines.size(), first[i].lines.size());
    for (std::size_t j = 0; j < first[i].lines.size(); ++j) {
      EXPECT_EQ(reports.seen[i].lines[j].score, first[i].lines[j].score);
      EXPECT_EQ(reports.seen[i].lines[j].line, first[i].lines[j].line);
    }
  }
}

// Black's piece in the corner is hemmed in by white's; the other one has two moves, its
// diagonal being blocked by white at (6, 6).
TEST(PositionAnalysis, ShowsAsManyLinesAsThereAreMoves) {
  const Position few = testing::WithPieces(
      {{0, 0, '2'}, {7, 7, '2'}, {1, 0, '1'}, {0, 1, '1'}, {1, 1, '1'}, {6, 6, '1'}});
  ASSERT_EQ(LegalMoves(few, Colour::Black).size(), 2);
  const std::vector<PositionLines> reports = Analyse(few, Colour::Black, 2);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports.back().lines.size(), 2u);
}

TEST(PositionAnalysis, UnlimitedRunsUntilStoppedAndReportsNothingAfter) {
  Reports reports;
  PositionAnalysis analysis(std::size_t{1} << 20);
  analysis.Start(StartPosition(), Colour::White, PositionAnalysisLimits{}, reports.Keeper());
  while (reports.Count() < 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(analysis.Running());
  analysis.Stop();
  EXPECT_FALSE(analysis.Running());
  const std::size_t stopped = reports.Count();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(reports.Count(), stopped);
}

}  // namespace
}  // namespace loa
