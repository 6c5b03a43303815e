#include "ai/squares/placement.h"

#include <bit>

#include "ai/squares/keys.h"

namespace loa::squares {

Placement PlacementOf(const Position& position, Colour toMove) {
  Placement placement;
  placement.toMove = toMove;
  for (int square = 0; square < 64; ++square) {
    const int cell = position.cells[square];
    if (cell != kWhite && cell != kBlack) continue;
    SquareSet& pieces = placement.pieces[cell - 1];
    // As a set-up does, a colour's pieces beyond the sixteenth are left off.
    if (CountOf(pieces) < kSlotsPerColour) pieces |= BitOf(square);
  }
  return placement;
}

Position PositionOf(const Placement& placement) {
  Layout layout;
  layout.fill('0');
  for (int square = 0; square < 64; ++square) {
    if (placement.pieces[0] & BitOf(square)) layout[square] = '1';
    if (placement.pieces[1] & BitOf(square)) layout[square] = '2';
  }
  Position position{};
  SetupPosition(position, layout);
  return position;
}

std::uint64_t KeyOf(const Placement& placement) {
  std::uint64_t key = placement.toMove == Colour::Black ? kKeys.blackToMove : 0;
  for (int colour = 0; colour < 2; ++colour)
    for (SquareSet rest = placement.pieces[colour]; rest != 0; rest &= rest - 1)
      key ^= kKeys.piece[colour][std::countr_zero(rest)];
  return key;
}

}  // namespace loa::squares
