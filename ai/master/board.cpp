#include "ai/master/board.h"

#include <bit>

#include "engine/move_rules.h"
#include "engine/square_set.h"

namespace loa::master {

namespace {

constexpr int kOff = 64;

// The eight direction codes of the move rules, in their order.
constexpr int kDirections[8] = {kUpRight, kRight,  kDownRight, kUp,
                                kDown,    kUpLeft, kLeft,      kDownLeft};

// Which line a direction follows: 0 column, 1 row, 2 the diagonal of constant x + y,
// 3 that of constant y - x.
constexpr int LineOf(int direction) {
  switch (direction) {
    case kUp:
    case kDown:
      return 0;
    case kRight:
    case kLeft:
      return 1;
    case kUpRight:
    case kDownLeft:
      return 2;
    default:
      return 3;
  }
}

struct Tables {
  SquareSet line[4][64];
  // [direction index][square][n]: the square n steps away, or kOff.
  std::uint8_t reach[8][64][9];
  // [direction index][square]: the squares beyond the square in the direction.
  SquareSet ray[8][64];
  std::uint64_t keys[2][64];
  std::uint64_t blackToMove;
};

constexpr std::uint64_t SplitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

constexpr Tables MakeTables() {
  Tables t{};
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      const int s = CellIndex(x, y);
      for (int lx = 0; lx < 8; ++lx) {
        for (int ly = 0; ly < 8; ++ly) {
          const SquareSet bit = BitOf(CellIndex(lx, ly));
          if (lx == x) t.line[0][s] |= bit;
          if (ly == y) t.line[1][s] |= bit;
          if (lx + ly == x + y) t.line[2][s] |= bit;
          if (ly - lx == y - x) t.line[3][s] |= bit;
        }
      }
      for (int d = 0; d < 8; ++d) {
        const Step step = kDirectionSteps[kDirections[d]];
        for (int n = 0; n <= 8; ++n) {
          const int nx = x + step.dx * n;
          const int ny = y + step.dy * n;
          const bool on = nx >= 0 && nx < 8 && ny >= 0 && ny < 8;
          t.reach[d][s][n] = static_cast<std::uint8_t>(on ? CellIndex(nx, ny) : kOff);
          if (!on) continue;
          if (n > 0) t.ray[d][s] |= BitOf(CellIndex(nx, ny));
        }
      }
    }
  }
  std::uint64_t state = 0x4C696E65734F6641ULL;
  for (auto& colour : t.keys)
    for (std::uint64_t& key : colour) key = SplitMix(state);
  t.blackToMove = SplitMix(state);
  return t;
}

constexpr Tables kTables = MakeTables();

}  // namespace

bool IsConnected(SquareSet set) {
  if (set == 0) return false;
  // A piece without a neighbour of its colour settles most sets at once.
  if ((set & (set - 1)) != 0 && (set & ~Neighbours(set)) != 0) return false;
  return FirstGroup(set) == set;
}

int GroupCount(SquareSet set) {
  int groups = 0;
  for (; set != 0; ++groups) set &= ~FirstGroup(set);
  return groups;
}

std::uint64_t PieceKey(int colour, int square) {
  return kTables.keys[colour][square];
}

std::uint64_t BlackToMoveKey() {
  return kTables.blackToMove;
}

Board Board::FromPosition(const Position& position, Colour toMove) {
  Board board;
  board.toMove_ = IndexOf(toMove);
  for (int square = 0; square < 64; ++square) {
    const int cell = position.cells[square];
    if (cell != kWhite && cell != kBlack) continue;
    // As a set-up does, a colour's pieces beyond the sixteenth are left off.
    if (CountOf(board.pieces_[cell - 1]) == kSlotsPerColour) continue;
    board.pieces_[cell - 1] |= BitOf(square);
    board.key_ ^= kTables.keys[cell - 1][square];
  }
  if (board.toMove_ == 1) board.key_ ^= kTables.blackToMove;
  return board;
}

Position Board::ToPosition() const {
  Layout layout;
  layout.fill('0');
  for (int square = 0; square < 64; ++square) {
    if (pieces_[0] & BitOf(square)) layout[square] = '1';
    if (pieces_[1] & BitOf(square)) layout[square] = '2';
  }
  Position position{};
  SetupPosition(position, layout);
  return position;
}

SquareSet TargetsOf(SquareSet own, SquareSet enemy, int from) {
  const SquareSet occupied = own | enemy;
  // Opposite directions share a line, hence a length.
  int length[4];
  for (int k = 0; k < 4; ++k) length[k] = CountOf(occupied & kTables.line[k][from]);
  SquareSet targets = 0;
  for (int d = 0; d < 8; ++d) {
    const int to = kTables.reach[d][from][length[LineOf(kDirections[d])]];
    if (to == kOff || (own & BitOf(to)) != 0) continue;
    // The squares passed: those beyond the origin that are not the target or beyond it.
    const SquareSet passed = kTables.ray[d][from] & ~kTables.ray[d][to] & ~BitOf(to);
    if ((passed & enemy) != 0) continue;
    targets |= BitOf(to);
  }
  return targets;
}

void Board::GenerateMoves(MoveList& list) const {
  const SquareSet own = Own();
  const SquareSet enemy = Enemy();
  int count = 0;
  for (SquareSet rest = own; rest != 0; rest &= rest - 1) {
    const int from = std::countr_zero(rest);
    for (SquareSet to = TargetsOf(own, enemy, from); to != 0; to &= to - 1) {
      list.moves[count++] =
          Move{static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(std::countr_zero(to))};
    }
  }
  list.count = count;
}

bool Board::IsLegal(Move move) const {
  if (move.from >= 64 || move.to >= 64 || (Own() & BitOf(move.from)) == 0) return false;
  return (Targets(move.from) & BitOf(move.to)) != 0;
}

Undo Board::Make(Move move) {
  const int us = toMove_;
  const int them = us ^ 1;
  const SquareSet toBit = BitOf(move.to);
  const bool captured = (pieces_[them] & toBit) != 0;
  pieces_[us] ^= BitOf(move.from) | toBit;
  key_ ^= kTables.keys[us][move.from] ^ kTables.keys[us][move.to] ^ kTables.blackToMove;
  if (captured) {
    pieces_[them] ^= toBit;
    key_ ^= kTables.keys[them][move.to];
  }
  toMove_ = them;
  return Undo{captured};
}

void Board::Unmake(Move move, Undo undo) {
  const int them = toMove_;
  const int us = them ^ 1;
  const SquareSet toBit = BitOf(move.to);
  pieces_[us] ^= BitOf(move.from) | toBit;
  key_ ^= kTables.keys[us][move.from] ^ kTables.keys[us][move.to] ^ kTables.blackToMove;
  if (undo.captured) {
    pieces_[them] ^= toBit;
    key_ ^= kTables.keys[them][move.to];
  }
  toMove_ = us;
}

// The moved piece joins the others when it lands next to every group that they form
// without it.
bool Board::HasConnectingMove() const {
  const SquareSet own = Own();
  const SquareSet enemy = Enemy();
  // A square touches at most eight groups.
  if (GroupCount(own) > 9) return false;
  for (SquareSet rest = own; rest != 0; rest &= rest - 1) {
    const int from = std::countr_zero(rest);
    const SquareSet others = own & ~BitOf(from);
    SquareSet joining = ~SquareSet{0};
    for (SquareSet left = others; left != 0 && joining != 0;) {
      const SquareSet group = FirstGroup(left);
      joining &= Neighbours(group) & ~group;
      left &= ~group;
    }
    if ((TargetsOf(own, enemy, from) & joining) != 0) return true;
  }
  return false;
}

std::optional<Colour> Board::WinnerAfterMove(Colour lastMover) const {
  for (const Colour colour : {lastMover, Opponent(lastMover)}) {
    if (IsConnected(Pieces(colour))) return colour;
  }
  return std::nullopt;
}

std::uint64_t Perft(Board& board, int depth) {
  if (depth <= 0) return 1;
  MoveList list;
  board.GenerateMoves(list);
  if (depth == 1) return static_cast<std::uint64_t>(list.count);
  std::uint64_t count = 0;
  for (const Move move : list) {
    const Undo undo = board.Make(move);
    count += Perft(board, depth - 1);
    board.Unmake(move, undo);
  }
  return count;
}

}  // namespace loa::master
