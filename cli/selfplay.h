#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ai/play_styles.h"
#include "ai/search.h"
#include "engine/position.h"

namespace loa::cli {

struct SelfplaySettings {
  std::optional<Layout> newGameLayout;  // a new game with this layout, as the menu starts it
  std::optional<Layout> fromPosition;   // or this position (a file's last), recorded
  int sideToMove = 0;                   // 0 white, 1 black: who moves first
  int levels[2] = {3, 3};               // [white, black]
  const PlayStyle* style = FindPlayStyle("normal");
  std::uint64_t nodeLimit = kDefaultNodeLimit;
};

// Sets up the game as the window does when it opens, then lets the computer play both
// colours in the style and starts from the layout or position of the settings.
void StartSelfplay(const SelfplaySettings& settings);

// What one click did: the computer's move with its search and the messages the window
// would show. Squares count from 1, as on the screen.
struct ClickReport {
  int mover;  // 1 white, 2 black
  bool hasPiece;
  int fromColumn, fromRow, toColumn, toRow;
  bool legal;
  bool captured;
  bool immediateWin;
  int depth;
  std::uint64_t nodes;
  bool stoppedByNodeLimit;
  long long milliseconds;
  std::vector<std::string> messages;
};

// One click of the turn flow with the computer to move: the capture values are laid on
// from the style, the computer chooses its move at the level of its colour, and the move
// is applied to the current position and recorded.
ClickReport PlayClick(const int levels[2]);

// The report as one line: the move number, the colour, the squares, whether it
// captured, the depth, the nodes and the time, then any message.
std::string FormatClick(int moveNumber, const ClickReport& report);

}  // namespace loa::cli
