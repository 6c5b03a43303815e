#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/colour.h"
#include "engine/position.h"
#include "play/position_analysis.h"

namespace loa {

// What the window keeps of "Analyse position": whether it is on, the position it
// analyses and the lines last reported of it. A token that each start renews tells the
// reports that reach the window's thread from an earlier start, or after the window has
// gone, from the current ones.
struct ShownPositionAnalysis {
  PositionAnalysisLimits limits;  // none: until stopped
  PositionAnalysis worker;
  bool on = false;
  Position position{};
  Colour toMove = Colour::White;
  bool over = false;  // the position's game is won: nothing to search
  std::optional<PositionLines> lines;
  std::shared_ptr<int> token;
};

// The panel's lines of the analysis: a heading with the depth, then each best move with
// white's value, as the move list gives it, and the line it begins; none while it is off.
std::vector<std::string> PositionLinesText(const ShownPositionAnalysis& analysis);

}  // namespace loa
