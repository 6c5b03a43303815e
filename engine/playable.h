#pragma once

#include <optional>

#include "engine/colour.h"
#include "engine/position.h"

namespace loa {

// What keeps a board from being played on, or a game from beginning on it.
enum class PositionProblem {
  None,
  TooManyWhite,  // more pieces than a piece list holds
  TooManyBlack,
  NoWhite,  // no piece at all
  NoBlack,
  WhiteJoined,  // the game would be won before its first move
  BlackJoined,
  NoMoveForSide,  // the side to move could make no move
};

// Whether each colour's pieces fit its piece list, kSlotsPerColour at most.
bool FitsPieceLists(const Layout& layout);

// Whether the board can be played on: each colour has one piece at least and
// kSlotsPerColour at most. A game that goes on after it was won may capture a colour's
// last piece; only a board that a move did not lead to is held to this.
PositionProblem PiecesProblem(const Layout& layout);

// Whether a game can begin on the board with the side to move: its pieces can be played
// on, neither colour's pieces form one group already, and the side to move has a move.
PositionProblem SetupProblem(const Layout& layout, Colour sideToMove);

// The colour that has won the position as it stands: one whose pieces form one group,
// the colour that moved last, the one not to move, counting first. This is the winner
// that the turn flow names after every move, so every way into a game names the same one.
std::optional<Colour> Winner(const Position& position, Colour sideToMove);

}  // namespace loa
