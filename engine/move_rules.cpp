#include "engine/move_rules.h"

#include "engine/game_state.h"

namespace loa {

namespace {

constexpr Step kSteps[10] = {{0, 0}, {1, -1}, {1, 0},   {1, 1},  {0, -1},
                             {0, 0}, {0, 1},  {-1, -1}, {-1, 0}, {-1, 1}};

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

bool OnBoard(int x, int y) { return (static_cast<unsigned>(x) | static_cast<unsigned>(y)) < 8u; }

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

// The rest of a try whose destination lies on the board: the destination must not hold
// a piece of the mover's own and no enemy piece may stand on the way; then the move is
// carried out, capture included. It is a function of its own so that the many tries of
// the search that leave the board return from a small function that saves no registers.
[[gnu::noinline]] int MoveIfOpen(Position& position, int player, int slot, Square from,
                                 Target to, Step step, int length) {
  const int enemy = player == kWhite ? kBlack : kWhite;
  std::int8_t& destination = position.cells[CellIndex(to.x, to.y)];
  if (destination == player) return Illegal;
  if (PathBlockedByEnemy(position, from.x, from.y, step, length, enemy)) return Illegal;

  position.cells[CellIndex(from.x, from.y)] = 0;
  ChangeLineCounts(position, from.x, from.y, -1);
  position.score[player - 1] +=
      squareValue[player - 1][to.x][to.y] - squareValue[player - 1][from.x][from.y];
  position.pieces[player - 1][slot] =
      Square{static_cast<std::int8_t>(to.x), static_cast<std::int8_t>(to.y)};
  if (destination == 0) {
    ChangeLineCounts(position, to.x, to.y, +1);
    destination = static_cast<std::int8_t>(player);
    return Moved;
  }
  position.score[enemy - 1] += gameState.captureValue[enemy - 1] - squareValue[enemy - 1][to.x][to.y];
  destination = static_cast<std::int8_t>(player);
  RemoveFromPieceList(position, enemy, to.x, to.y);
  return Captured;
}

}  // namespace

Step DirectionStep(int direction) {
  return direction >= 1 && direction <= 9 ? kSteps[direction] : Step{0, 0};
}

int DirectionTowards(int fromX, int fromY, int toX, int toY) {
  int direction = kNoDirection;
  if (toX < fromX) direction = kLeft;
  if (toX > fromX) direction = kRight;
  if (toY < fromY) direction -= 1;
  if (toY > fromY) direction += 1;
  return direction;
}

Target MoveTarget(const Position& position, int x, int y, int direction) {
  const Step step = DirectionStep(direction);
  const int length = LineCount(position, x, y, direction);
  return Target{x + step.dx * length, y + step.dy * length};
}

int TryMove(Position& position, int player, int slot, int direction) {
  if (player == 0) return Moved;
  if (direction < 1 || direction > 9) return BadDirection;
  if (direction == kNoDirection) return Illegal;

  const Square origin = position.pieces[player - 1][slot];
  const Step step = kSteps[direction];
  const int length = LineCount(position, origin.x, origin.y, direction);
  const Target to{origin.x + step.dx * length, origin.y + step.dy * length};
  if (!OnBoard(to.x, to.y)) return Illegal;
  return MoveIfOpen(position, player, slot, origin, to, step, length);
}

}  // namespace loa
