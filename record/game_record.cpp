#include "record/game_record.h"

#include <utility>

#include "record/notation.h"

namespace loa {

GameRecord RecordOfPositions(std::vector<Layout> positions, Colour firstSideToMove) {
  GameRecord record{std::move(positions), {}, firstSideToMove};
  for (std::size_t i = 1; i < record.positions.size(); ++i) {
    record.moves.push_back(notation::MoveBetween(record.positions[i - 1], record.positions[i]));
  }
  return record;
}

GameRecord RecordOfSteps(std::span<const HistoryStep> steps) {
  GameRecord record{{}, {}, steps.front().sideToMove};
  for (const HistoryStep& step : steps) {
    // A game that begins with a move played from a position the history does not hold
    // (a standard new game records none) is written from the position after it.
    const bool followsStepBefore = step.gameTitle.empty();
    if (!record.positions.empty())
      record.moves.push_back(followsStepBefore ? step.move : std::nullopt);
    record.sidesToMove.push_back(step.sideToMove);
    record.positions.push_back(LayoutOf(step.position));
    record.notes.push_back(step.note);
  }
  return record;
}

}  // namespace loa
