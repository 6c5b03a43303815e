#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/engine_link.h"
#include "engine/colour.h"
#include "engine/move.h"
#include "engine/position.h"
#include "engine/referee.h"
#include "engine/start_layouts.h"

namespace loa::cli {

enum class GameEnd {
  Connected,    // the winner's pieces form one group
  Forfeit,      // the loser died, broke the protocol, refused a command or moved illegally
  MoveCap,      // a draw: the game reached the move cap
  NoLegalMove,  // a draw: the side to move had no move to make
  Repetition,   // a draw: a position stood for the third time with the same side to move
  Interrupted,  // not played out: the match was told to stop
};

struct RefereedGame {
  GameEnd end;
  std::optional<Colour> winner;  // nothing for a draw
  int moves;
  std::string reason;             // for a forfeit, what the loser did
  bool lostOnTime;                // a forfeit for an answer that did not come in time
  std::vector<Layout> positions;  // the start and the position after every move
};

// One game between two engines from the layout: the referee plays the opening's moves
// (legal ones that end nothing, white first) on its board and tells both engines of each,
// then asks the side to move for its move, checks it with the rules, passes it on to the
// other engine and ends the game at a forfeit or where the engine's referee ends it, by
// the rules given; the move cap counts the opening's moves too.
RefereedGame RefereeGame(EngineLink& white, EngineLink& black, const StartLayout& start,
                         std::span<const Move> opening, const RefereeRules& rules);

}  // namespace loa::cli
