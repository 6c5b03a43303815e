#pragma once

#include <map>
#include <optional>
#include <utility>

#include "engine/colour.h"
#include "engine/position.h"

namespace loa {

// Whether the third occurrence of a position with the same side to move ends the game.
enum class RepetitionRule { Draw, Ignore };

// The rules a game between programs is held to besides those of the board. A side to move
// without a legal move ends the game as a draw: the rules give it nothing to play and no
// pass, and neither the engines' protocols nor the window's turn flow lets a program pass.
struct RefereeRules {
  int moveCap = 0;  // the moves of both sides after which the game is drawn; 0 for none
  RepetitionRule repetition = RepetitionRule::Draw;
};

enum class GameOutcome {
  Playing,
  Connected,    // won: the winner's pieces form one group
  MoveCap,      // drawn at the move cap
  NoLegalMove,  // drawn: the side to move has no move to make
  Repetition,   // drawn: the position stood three times with the same side to move
};

struct Verdict {
  GameOutcome outcome;
  std::optional<Colour> winner;  // only for a connection
};

// Follows a game position by position and judges it as it stands. Every tool that plays
// games between programs ends them here, so that they all score a game alike.
class Referee {
 public:
  Referee(const Position& start, Colour sideToMove, RefereeRules rules);

  // The position after the side to move's move; the turn passes.
  void Played(const Position& after);

  Verdict Judge() const;
  Colour SideToMove() const { return sideToMove_; }
  int Moves() const { return moves_; }

 private:
  RefereeRules rules_;
  Position current_;
  Colour sideToMove_;
  int moves_ = 0;
  int currentSeen_ = 0;  // how often the current position has stood with this side to move
  std::map<std::pair<Layout, Colour>, int> seen_;
};

}  // namespace loa
