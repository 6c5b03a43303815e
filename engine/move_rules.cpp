#include "engine/move_rules.h"

namespace loa {

namespace {

// The number of pieces on the line that a move from (x, y) in the direction follows.
int LineCount(const Position& position, int x, int y, int direction) {
  switch (direction) {
    case kUpRight:
    case kDownLeft:
      return position.sumDiagCount[x + y];
    case kRight:
    case kLeft:
      return position.yCount[y];
    case kDownRight:
    case kUpLeft:
      return position.diffDiagCount[y - x + 7];
    case kUp:
    case kDown:
      return position.xCount[x];
    default:
      return 0;
  }
}

bool OnBoard(int x, int y) {
  return (static_cast<unsigned>(x) | static_cast<unsigned>(y)) < 8u;
}

// Walks the cells strictly between the origin and the destination, outwards.
bool PathBlockedByEnemy(const Position& position, int x, int y, Step step, int length, int enemy) {
  const int stride = CellIndex(step.dx, step.dy);
  int cell = CellIndex(x, y);
  for (int k = 1; k < length; ++k) {
    cell += stride;
    if (position.cells[cell] == enemy) return true;
  }
  return false;
}

void ChangeLineCounts(Position& position, int x, int y, int delta) {
  position.xCount[x] += delta;
  position.yCount[y] += delta;
  position.sumDiagCount[x + y] += delta;
  position.diffDiagCount[y - x + 7] += delta;
}

// The captured piece's slot takes the enemy's last live slot; that last slot keeps its
// square and becomes stale.
void RemoveFromPieceList(Position& position, int enemy, int x, int y) {
  int& count = position.pieceCount[enemy - 1];
  --count;
  Square* slots = position.pieces[enemy - 1];
  for (int k = count; k >= 0; --k) {
    if (slots[k].x == x && slots[k].y == y) {
      slots[k] = slots[count];
      return;
    }
  }
}

// Carries out a move whose destination lies on the board, when the destination holds no
// piece of the mover's own and no enemy piece stands on the way; capture included.
template <int kDirection>
[[gnu::noinline]] MoveResult MoveIfOpen(Position& position, int player, int slot, Square from,
                                        int length, const CaptureValues& captureValues) {
  constexpr Step step = kDirectionSteps[kDirection];
  const int enemy = player == kWhite ? kBlack : kWhite;
  const int toX = from.x + step.dx * length;
  const int toY = from.y + step.dy * length;
  std::int8_t& destination = position.cells[CellIndex(toX, toY)];
  if (destination == player) return MoveResult::Illegal;
  if (PathBlockedByEnemy(position, from.x, from.y, step, length, enemy)) return MoveResult::Illegal;

  position.cells[CellIndex(from.x, from.y)] = 0;
  ChangeLineCounts(position, from.x, from.y, -1);
  position.score[player - 1] +=
      squareValue[player - 1][toX][toY] - squareValue[player - 1][from.x][from.y];
  position.pieces[player - 1][slot] =
      Square{static_cast<std::int8_t>(toX), static_cast<std::int8_t>(toY)};
  if (destination == 0) {
    ChangeLineCounts(position, toX, toY, +1);
    destination = static_cast<std::int8_t>(player);
    return MoveResult::Moved;
  }
  position.score[enemy - 1] += captureValues[enemy - 1] - squareValue[enemy - 1][toX][toY];
  destination = static_cast<std::int8_t>(player);
  RemoveFromPieceList(position, enemy, toX, toY);
  return MoveResult::Captured;
}

// A try in one direction. Each direction has a function of its own, so that its step,
// the line that gives its length and the path's stride are constants, and a try that
// leaves the board, the most common kind in the search, returns at once from a small
// function: the search makes millions of tries.
template <int kDirection>
MoveResult TryInDirection(Position& position, int player, int slot,
                          const CaptureValues& captureValues) {
  constexpr Step step = kDirectionSteps[kDirection];
  const Square origin = position.pieces[player - 1][slot];
  const int length = LineCount(position, origin.x, origin.y, kDirection);
  if (!OnBoard(origin.x + step.dx * length, origin.y + step.dy * length))
    return MoveResult::Illegal;
  return MoveIfOpen<kDirection>(position, player, slot, origin, length, captureValues);
}

using TryIn = MoveResult (*)(Position&, int, int, const CaptureValues&);
constexpr TryIn kTryInDirection[10] = {
    nullptr, &TryInDirection<1>, &TryInDirection<2>, &TryInDirection<3>, &TryInDirection<4>,
    nullptr, &TryInDirection<6>, &TryInDirection<7>, &TryInDirection<8>, &TryInDirection<9>};

}  // namespace

int DirectionTowards(int fromX, int fromY, int toX, int toY) {
  int direction = kNoDirection;
  if (toX < fromX) direction = kLeft;
  if (toX > fromX) direction = kRight;
  if (toY < fromY) direction -= 1;
  if (toY > fromY) direction += 1;
  return direction;
}

Square MoveTarget(const Position& position, int x, int y, int direction) {
  const Step step = DirectionStep(direction);
  const int length = LineCount(position, x, y, direction);
  return Square{static_cast<std::int8_t>(x + step.dx * length),
                static_cast<std::int8_t>(y + step.dy * length)};
}

MoveResult TryMove(Position& position, int player, int slot, int direction,
                   const CaptureValues& captureValues) {
  if (player == 0) return MoveResult::Moved;
  if (direction < 1 || direction > 9) return MoveResult::BadDirection;
  if (direction == kNoDirection) return MoveResult::Illegal;
  return kTryInDirection[direction](position, player, slot, captureValues);
}

}  // namespace loa
