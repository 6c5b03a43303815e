#include "engine/random_opening.h"

#include <random>

#include "engine/connection.h"
#include "engine/legal_moves.h"

namespace loa {

namespace {

MoveList MovesThatLeaveTheGameOpen(const Position& position, Colour side) {
  MoveList open;
  for (const Move& move : LegalMoves(position, side)) {
    Position after = position;
    Play(after, move, kCellsOnly);
    if (!WinnerAfterMove(after, side)) open.Add(move);
  }
  return open;
}

}  // namespace

std::vector<Move> RandomOpening(const StartLayout& start, int plies, std::uint64_t seed) {
  // The engine's own generator gives the same moves on every system the program runs on.
  std::mt19937_64 random(seed);
  Position position{};
  SetupPosition(position, start.layout);
  std::vector<Move> opening;
  Colour side = Colour::White;
  for (int ply = 0; ply < plies; ++ply, side = Opponent(side)) {
    const MoveList moves = MovesThatLeaveTheGameOpen(position, side);
    if (moves.empty()) break;
    const Move& move = moves[static_cast<int>(random() % static_cast<std::uint64_t>(moves.size()))];
    Play(position, move, kCellsOnly);
    opening.push_back(move);
  }
  return opening;
}

}  // namespace loa
