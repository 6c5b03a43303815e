#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ai/play_styles.h"
#include "ai/search.h"
#include "engine/colour.h"
#include "engine/move.h"
#include "engine/position.h"
#include "play/computer_players.h"
#include "play/game.h"
#include "play/search_limits.h"

namespace loa::cli {

struct SelfplaySettings {
  const StartLayout* newGame = nullptr;  // a new game with this layout, as the menu starts it
  std::optional<Layout> fromPosition;    // or this position (a file's last), recorded
  Colour sideToMove = Colour::White;     // who moves first
  int levels[2] = {3, 3};                // [white, black]
  bool master[2] = {false, false};       // the Master level instead, [white, black]
  int masterMoveTimeMs = 1000;
  int masterStrength = kFullStrength;
  const PlayStyle* style = &kNormalStyle;
  std::uint64_t nodeLimit = kDefaultNodeLimit;
  int threads = 0;  // the threads that search; 0 for as many as there are processors it may run on
};

// What one click did: the computer's move with its search and the messages the window
// would show. Squares count from 1, as on the screen.
struct ClickReport {
  Colour mover;
  bool hasPiece;
  int fromColumn, fromRow, toColumn, toRow;
  std::optional<Move> move;  // none when the rules refused the choice
  bool immediateWin;
  int depth;
  std::uint64_t nodes;
  bool stoppedByNodeLimit;
  long long milliseconds;
  std::vector<std::string> messages;
};

// A game in which the computer plays both colours in the style, set up as the window
// sets up its game and then started from the layout or position of the settings.
class Selfplay {
 public:
  explicit Selfplay(const SelfplaySettings& settings);

  // One click of the turn flow with the computer to move: the capture values are laid on
  // from the style, the computer chooses its move at the level of its colour, and the
  // move is applied to the current position and recorded.
  ClickReport PlayClick();

  const Game& GetGame() const { return game_; }

 private:
  SearchLimits LimitsFor(Colour mover) const;

  Game game_;
  ComputerPlayers players_;
  SelfplaySettings settings_;
};

// The report as one line: the move number, the colour, the squares, whether it
// captured, the depth, the nodes and the time, then any message.
std::string FormatClick(int moveNumber, const ClickReport& report);

}  // namespace loa::cli
