#include "engine/legal_moves.h"

namespace loa {

namespace {

constexpr int kFirstDirection = kUpRight;
constexpr int kLastDirection = kDownLeft;

// TryMove leaves the position untouched when it refuses a move, so the trial copy is
// made anew only after a move that was played on it.
void AddMovesOfSlot(const Position& position, Colour colour, int slot, Position& trial,
                    MoveList& moves) {
  const Square from = position.pieces[IndexOf(colour)][slot];
  for (int direction = kFirstDirection; direction <= kLastDirection; ++direction) {
    if (direction == kNoDirection) continue;
    const MoveResult result = TryMove(trial, PlayerNumber(colour), slot, direction, kCellsOnly);
    if (!IsAccepted(result)) continue;
    moves.Add(Move{colour, from, MoveTarget(position, from.x, from.y, direction),
                   result == MoveResult::Captured, static_cast<std::int8_t>(slot),
                   static_cast<std::int8_t>(direction)});
    trial = position;
  }
}

}  // namespace

MoveList LegalMoves(const Position& position, Colour colour) {
  MoveList moves;
  Position trial = position;
  for (int slot = position.pieceCount[IndexOf(colour)] - 1; slot >= 0; --slot) {
    AddMovesOfSlot(position, colour, slot, trial, moves);
  }
  return moves;
}

std::optional<Move> FindMove(const Position& position, Colour colour, Square from, Square to) {
  if (!OnBoard(from) || !OnBoard(to)) return std::nullopt;
  const int slot = LiveSlotAt(position, PlayerNumber(colour), from);
  if (slot < 0) return std::nullopt;
  const int direction = DirectionTowards(from.x, from.y, to.x, to.y);
  if (direction == kNoDirection || MoveTarget(position, from.x, from.y, direction) != to)
    return std::nullopt;
  Position trial = position;
  const MoveResult result = TryMove(trial, PlayerNumber(colour), slot, direction, kCellsOnly);
  if (!IsAccepted(result)) return std::nullopt;
  return Move{colour,
              from,
              to,
              result == MoveResult::Captured,
              static_cast<std::int8_t>(slot),
              static_cast<std::int8_t>(direction)};
}

MoveResult Play(Position& position, const Move& move, const CaptureValues& captureValues) {
  return TryMove(position, PlayerNumber(move.mover), move.slot, move.direction, captureValues);
}

int CountSlotMoves(const Position& position, Colour colour, int slotCount) {
  int count = 0;
  Position trial = position;
  for (int slot = 0; slot < slotCount; ++slot) {
    for (int direction = kFirstDirection; direction <= kLastDirection; ++direction) {
      if (!IsAccepted(TryMove(trial, PlayerNumber(colour), slot, direction, kCellsOnly))) continue;
      ++count;
      trial = position;
    }
  }
  return count;
}

}  // namespace loa
