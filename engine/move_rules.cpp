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

bool OnBoard(int x, int y) {
  return x >= 0 && x < 8 && y >= 0 && y < 8;
}

bool PathBlockedByEnemy(const Position& position, int x, int y, Step step, int length, int enemy) {
  for (int k = 1; k < length; ++k) {
    if (position.cells[CellIndex(x + step.dx * k, y + step.dy * k)] == enemy) return true;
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
  const Square origin = position.pieces[player - 1][slot];
  const int enemy = player == kWhite ? kBlack : kWhite;
  if (direction < 1 || direction > 9) return BadDirection;
  if (direction == kNoDirection) return Illegal;

  const int x = origin.x;
  const int y = origin.y;
  const Step step = kSteps[direction];
  const int length = LineCount(position, x, y, direction);
  const int nx = x + step.dx * length;
  const int ny = y + step.dy * length;
  if (!OnBoard(nx, ny)) return Illegal;
  if (position.cells[CellIndex(nx, ny)] == player) return Illegal;
  if (PathBlockedByEnemy(position, x, y, step, length, enemy)) return Illegal;

  position.cells[CellIndex(x, y)] = 0;
  ChangeLineCounts(position, x, y, -1);
  position.score[player - 1] += squareValue[player - 1][nx][ny] - squareValue[player - 1][x][y];
  position.pieces[player - 1][slot] =
      Square{static_cast<std::int8_t>(nx), static_cast<std::int8_t>(ny)};

  std::int8_t& destination = position.cells[CellIndex(nx, ny)];
  if (destination == 0) {
    ChangeLineCounts(position, nx, ny, +1);
    destination = static_cast<std::int8_t>(player);
    return Moved;
  }
  position.score[enemy - 1] += gameState.captureValue[enemy - 1] - squareValue[enemy - 1][nx][ny];
  destination = static_cast<std::int8_t>(player);
  RemoveFromPieceList(position, enemy, nx, ny);
  return Captured;
}

}  // namespace loa
