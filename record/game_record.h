#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/colour.h"
#include "engine/move.h"
#include "engine/position.h"
#include "record/history.h"
#include "record/position_note.h"

namespace loa {

// A game as a file holds it: its positions in order, the move that led to each position
// after the first, and the side to move at the first.
struct GameRecord {
  std::vector<Layout> positions;
  // moves[i] leads from positions[i] to positions[i + 1]; none where a setup or a new
  // game did.
  std::vector<std::optional<Move>> moves;
  Colour firstSideToMove = Colour::White;
  // notes[i] belongs to positions[i]; the list may end before the positions do, and an
  // empty note says nothing. Only SGF keeps them.
  std::vector<PositionNote> notes = {};
  // sidesToMove[i], where the list reaches, is whose turn it is at positions[i] when no
  // move is made from it; beyond, the turn passes at every position, as the history passes
  // it. A game recorded as it was played knows them.
  std::vector<Colour> sidesToMove = {};
};

// The record of positions that a file stores without their moves: each move is the one
// legal move that leads from a position to the next, where there is one.
GameRecord RecordOfPositions(std::vector<Layout> positions, Colour firstSideToMove);

// The record of the history's steps, with the moves, the sides to move and the notes
// recorded in them; the steps must not be empty.
GameRecord RecordOfSteps(std::span<const HistoryStep> steps);

}  // namespace loa
