#include "engine/playable.h"

#include <algorithm>

#include "engine/connection.h"
#include "engine/legal_moves.h"

namespace loa {

namespace {

long Count(const Layout& layout, int colour) {
  return std::count(layout.begin(), layout.end(), static_cast<char>('0' + colour));
}

}  // namespace

bool FitsPieceLists(const Layout& layout) {
  return Count(layout, kWhite) <= kSlotsPerColour && Count(layout, kBlack) <= kSlotsPerColour;
}

PositionProblem PiecesProblem(const Layout& layout) {
  if (Count(layout, kWhite) > kSlotsPerColour) return PositionProblem::TooManyWhite;
  if (Count(layout, kBlack) > kSlotsPerColour) return PositionProblem::TooManyBlack;
  if (Count(layout, kWhite) == 0) return PositionProblem::NoWhite;
  if (Count(layout, kBlack) == 0) return PositionProblem::NoBlack;
  return PositionProblem::None;
}

PositionProblem SetupProblem(const Layout& layout, Colour sideToMove) {
  if (const PositionProblem pieces = PiecesProblem(layout); pieces != PositionProblem::None)
    return pieces;
  Position position{};
  SetupPosition(position, layout);
  if (IsConnected(position, kWhite)) return PositionProblem::WhiteJoined;
  if (IsConnected(position, kBlack)) return PositionProblem::BlackJoined;
  if (LegalMoves(position, sideToMove).empty()) return PositionProblem::NoMoveForSide;
  return PositionProblem::None;
}

std::optional<Colour> Winner(const Position& position, Colour sideToMove) {
  return WinnerAfterMove(position, Opponent(sideToMove));
}

}  // namespace loa
