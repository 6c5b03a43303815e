#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "ai/master/search.h"
#include "engine/colour.h"
#include "engine/move.h"
#include "engine/position.h"

namespace loa {

// How far the analysis of a position goes: to the depth given, each search within the
// nodes given (0 for either: no limit, the analysis runs until it is stopped), on so many
// threads.
struct PositionAnalysisLimits {
  int depth = 0;
  std::uint64_t nodes = 0;
  int threads = 1;
};

// One of the best moves: its value for the side to move (master::kWinValue - n is a win
// in n plies), the depth it was searched to, and the line it begins.
struct AnalysedLine {
  int score = 0;
  int depth = 0;
  std::vector<Move> line;
};

// What the analysis knows after a depth: the best moves, the best first, each searched
// without the ones before it.
struct PositionLines {
  int depth = 0;
  std::vector<AnalysedLine> lines;
};

inline constexpr int kAnalysedLines = 3;

// The Master's analysis of one position, on a worker thread of its own: at each depth
// from 1 on it searches the best move, then the best without it, then without both,
// and reports the three lines, until the limits or a stop end it. It never touches a
// game: the caller gives the position and hears of the lines.
class PositionAnalysis {
 public:
  // Called on the worker thread after each depth.
  using Report = std::function<void(const PositionLines&)>;

  explicit PositionAnalysis(std::size_t tableBytes = std::size_t{16} << 20);
  ~PositionAnalysis();
  PositionAnalysis(const PositionAnalysis&) = delete;
  PositionAnalysis& operator=(const PositionAnalysis&) = delete;

  // Stops the analysis under way and analyses the position, whose game is not over, with
  // a table emptied, so that a position's lines never depend on the positions before it.
  void Start(const Position& position, Colour toMove, const PositionAnalysisLimits& limits,
             Report report);
  // Stops the search where it is and waits for the worker; nothing is reported after.
  void Stop();
  bool Running() const { return running_; }

 private:
  void Run(Position position, Colour toMove, PositionAnalysisLimits limits, Report report);
  // The lines of one depth; false when the analysis was stopped meanwhile.
  bool SearchDepth(const Position& position, Colour toMove, const PositionAnalysisLimits& limits,
                   int depth, PositionLines& found);

  master::MasterSearch search_;
  std::atomic<bool> cancel_ = false;
  std::atomic<bool> running_ = false;
  std::thread worker_;
};

}  // namespace loa
