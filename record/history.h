#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/colour.h"
#include "engine/move.h"
#include "engine/position.h"
#include "record/game_info.h"
#include "record/position_note.h"

namespace loa {

// One recorded position and the move that led to it; none for the first step, a new
// game, a position set up or loaded, or a turn in which nothing moved. A step where a
// game begins names it (a layout's name, a file's name): the game begins with this step's
// position, or, when the step holds a move, with the position that move was played from.
// A move of a step that begins no game was played from the step before.
struct HistoryStep {
  Position position;
  std::optional<Move> move;
  std::string gameTitle;
  // Whose turn it was when the step was recorded, which a saved game gives the position.
  // Stepping through the history passes the turn at every step instead, as it always has,
  // except onto a step whose side was given.
  Colour sideToMove = Colour::White;
  // What the game file the step was read from said of its position, kept so that saving
  // the game again loses none of it.
  PositionNote note = {};
  // The side to move came with the position, from a file that stores it or a position
  // set up, rather than from the turn passing in play.
  bool sideGiven = false;
  // At a step where a game begins, what the file it was read from told of the game; null
  // for nothing, as at every other step, so that a step stays small.
  std::shared_ptr<const GameInfo> gameInfo = nullptr;
};

// Every position recorded since the game object was made, over all the games played in
// it, with a cursor on the one shown. The first step holds the position the history was
// made with and is never removed.
class History {
 public:
  // Asked before each step is recorded; false stands for memory that has run out. Tests
  // use it to run out on purpose.
  using MemoryCheck = bool (*)();

  // The first step begins the game of the given title.
  History(const Position& first, const std::string& firstTitle, MemoryCheck canGrow = nullptr);

  // Records the position, with the move that led to it, behind the cursor, after dropping
  // every step ahead of it, and moves the cursor onto it. When no memory is left for the
  // step, nothing changes and the result is false.
  bool Record(const Position& position, const std::optional<Move>& move = std::nullopt,
              const std::string& gameTitle = {}, Colour sideToMove = Colour::White,
              const PositionNote& note = {}, bool sideGiven = false,
              std::shared_ptr<const GameInfo> gameInfo = nullptr);

  // Steps the cursor one step back or forward and returns the step's position; null at
  // either end, where nothing changes.
  const Position* StepBack();
  const Position* StepForward();

  // Puts the cursor on the first step and returns its position.
  const Position& RewindToFirst();

  // Every step, the first at place 0.
  std::span<const HistoryStep> Steps() const { return steps_; }
  const HistoryStep& CursorStep() const { return steps_[cursor_]; }

  // Places in the list, counting the first step as 0.
  int CursorPlace() const { return static_cast<int>(cursor_); }
  int LastPlace() const { return static_cast<int>(steps_.size()) - 1; }

 private:
  MemoryCheck canGrow_;
  std::vector<HistoryStep> steps_;
  std::size_t cursor_ = 0;
};

}  // namespace loa
