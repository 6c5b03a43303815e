#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/colour.h"
#include "engine/playable.h"
#include "engine/position.h"
#include "testing/positions.h"

namespace loa::testing {

// A game begun on a board with a side to move and played on with moves in the players'
// notation, the same for every way into a game (the set-up editor, the game files, both
// engine protocols), so that each can be held to the same verdict.
struct DoorCase {
  const char* name;
  Layout start;
  Colour sideToMove;
  std::vector<std::string> moves;
  PositionProblem verdict;       // on the start; a game refused there is not played
  std::optional<Colour> winner;  // after the moves
};

// White's d6 takes black's d8 and joins both colours; black then plays on, past the win,
// and joins again as the mover.
inline const Layout kJoinsBoth =
    LayoutWith({{3, 2, '1'}, {4, 0, '1'}, {0, 0, '2'}, {1, 0, '2'}, {3, 0, '2'}});

// The square of a name in the players' notation, "d6": the column letter from the left,
// the row number from the bottom.
inline Square SquareNamed(const std::string& name) {
  return SquareAt(name[0] - 'a', 8 - (name[1] - '0'));
}

inline const std::vector<DoorCase>& DoorCases() {
  static const std::vector<DoorCase> cases = {
      {"NoWhitePiece",
       LayoutWith({{2, 2, '2'}, {5, 5, '2'}}),
       Colour::White,
       {},
       PositionProblem::NoWhite,
       std::nullopt},
      {"NoBlackPiece",
       LayoutWith({{2, 2, '1'}, {5, 5, '1'}}),
       Colour::White,
       {},
       PositionProblem::NoBlack,
       std::nullopt},
      {"BothJoined",
       LayoutWith({{1, 1, '1'}, {2, 1, '1'}, {5, 5, '2'}, {6, 6, '2'}}),
       Colour::White,
       {},
       PositionProblem::WhiteJoined,
       std::nullopt},
      {"BlackJoined",
       LayoutWith({{1, 1, '1'}, {3, 3, '1'}, {5, 5, '2'}, {6, 6, '2'}}),
       Colour::White,
       {},
       PositionProblem::BlackJoined,
       std::nullopt},
      {"MoveJoinsBoth", kJoinsBoth, Colour::White, {"d6xd8"}, PositionProblem::None, Colour::White},
      {"PlayedOnPastAWin",
       kJoinsBoth,
       Colour::White,
       {"d6xd8", "a8-a7"},
       PositionProblem::None,
       Colour::Black},
  };
  return cases;
}

}  // namespace loa::testing
