#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/colour.h"
#include "engine/move.h"
#include "engine/position.h"
#include "record/game_info.h"
#include "record/history.h"
#include "record/position_note.h"

namespace loa {

// Where a game of a record begins, the name it was given (empty for none) and what else
// the record tells of it.
struct GameBegin {
  std::size_t position;
  std::string title;
  GameInfo info = {};

  bool operator==(const GameBegin&) const = default;
};

// Games as a file holds them: its positions in order, the move that led to each position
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
  // The games, in order, each from its first position to the one before the next game's;
  // no move leads into a game from the one before. The first begins at position 0. A
  // record of a single game without a name may list none.
  std::vector<GameBegin> games = {};
};

// The games of the record, the first at position 0 listed whether the record lists it or
// not.
std::vector<GameBegin> GamesOf(const GameRecord& record);

// The position after each game of the record, games[i] ending before the i-th of these.
std::size_t GameEnd(const GameRecord& record, const std::vector<GameBegin>& games,
                    std::size_t game);

// The record of positions that a file stores without their moves: each move is the one
// legal move that leads from a position to the next, where there is one.
GameRecord RecordOfPositions(std::vector<Layout> positions, Colour firstSideToMove);

// The record of the history's steps, with the games and their information, the moves, the
// sides to move and the notes recorded in them, a given note that says something (a fresh
// analysis's) in place of the step's own; the steps must not be empty. A game whose first step
// holds a move, as a standard new game records its first move, is written from the position that
// move was played from, so that the record holds the move.
GameRecord RecordOfSteps(std::span<const HistoryStep> steps,
                         std::span<const PositionNote> notes = {});

}  // namespace loa
