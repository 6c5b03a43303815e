#include "ai/solver/solver_board.h"

#include <bit>

#include "engine/square_set.h"

namespace loa::solver {

namespace {

using master::BitOf;
using master::FirstGroup;
using master::SquareSet;

// The directions in pairs along one line each: up and down a column (constant x), along a
// row (constant y), along a diagonal of constant x + y, and one of constant y - x.
constexpr int kStepX[8] = {0, 0, 1, -1, 1, -1, 1, -1};
constexpr int kStepY[8] = {1, -1, 0, 0, -1, 1, 1, -1};

// The lines through a square, as indices of State::lineCount, in the directions' order.
constexpr int LineIndex(int line, int square) {
  const int x = square >> 3;
  const int y = square & 7;
  switch (line) {
    case 0:
      return x;
    case 1:
      return 8 + y;
    case 2:
      return 16 + x + y;
    default:
      return 38 + y - x;
  }
}

// The exact search's line tables (lines::kTables) say the same of a move, in tables six
// times the size (55 KiB against 9); counting the moves of every new position, the solver
// runs about a tenth faster with these, which fit the first-level cache.
struct Tables {
  // [direction][square][n]: the square n steps away, or the square itself when that is
  // off the board (a piece never moves onto its own colour, so the target drops out).
  std::uint8_t reach[8][64][9];
  // [direction][square]: the squares beyond the square in the direction.
  SquareSet ray[8][64];
};

constexpr Tables MakeTables() {
  Tables t{};
  for (int square = 0; square < 64; ++square) {
    const int x = square >> 3;
    const int y = square & 7;
    for (int d = 0; d < 8; ++d) {
      for (int n = 0; n <= 8; ++n) {
        const int nx = x + kStepX[d] * n;
        const int ny = y + kStepY[d] * n;
        const bool on = nx >= 0 && nx < 8 && ny >= 0 && ny < 8;
        t.reach[d][square][n] = static_cast<std::uint8_t>(on ? nx * 8 + ny : square);
        if (on && n > 0) t.ray[d][square] |= BitOf(nx * 8 + ny);
      }
    }
  }
  return t;
}

constexpr Tables kTables = MakeTables();

// The Master board's Zobrist numbers, copied once so that a move reads them inline.
struct Keys {
  std::uint64_t piece[2][64];
  std::uint64_t blackToMove;
};

Keys KeysOfMasterBoard() {
  Keys keys{};
  for (int colour = 0; colour < 2; ++colour)
    for (int square = 0; square < 64; ++square)
      keys.piece[colour][square] = master::PieceKey(colour, square);
  keys.blackToMove = master::BlackToMoveKey();
  return keys;
}

const Keys kKeys = KeysOfMasterBoard();

void AddToLines(std::uint8_t* lineCount, int square, int change) {
  for (int line = 0; line < 4; ++line)
    lineCount[LineIndex(line, square)] =
        static_cast<std::uint8_t>(lineCount[LineIndex(line, square)] + change);
}

// The squares next to every group of the set (all squares for an empty set).
SquareSet NextToEveryGroup(SquareSet set) {
  SquareSet touching = ~SquareSet{0};
  while (set != 0 && touching != 0) {
    const SquareSet group = FirstGroup(set);
    touching &= Neighbours(group);
    set &= ~group;
  }
  return touching;
}

// The squares the piece on `from`, one of `own`, may move to, with `lineCount` the pieces
// on each line.
[[gnu::always_inline]] inline SquareSet Reachable(const std::uint8_t* lineCount, SquareSet own,
                                                  SquareSet enemy, int from) {
  const int length[4] = {lineCount[LineIndex(0, from)], lineCount[LineIndex(1, from)],
                         lineCount[LineIndex(2, from)], lineCount[LineIndex(3, from)]};
  SquareSet targets = 0;
  for (int d = 0; d < 8; ++d) {
    const int to = kTables.reach[d][from][length[d >> 1]];
    const SquareSet toBit = BitOf(to);
    // The squares jumped over: beyond the origin, short of the target.
    const SquareSet passed = kTables.ray[d][from] & ~kTables.ray[d][to] & ~toBit;
    if ((passed & enemy) == 0) targets |= toBit;
  }
  return targets & ~own;
}

template <bool kPopcount>
[[gnu::always_inline]] inline int CountSquares(SquareSet set) {
  if constexpr (kPopcount)
    return __builtin_popcountll(set);
  else
    return master::CountOf(set);
}

using Survey = SolverBoard::Survey;

// A move joins the pieces when it lands next to every group that the others form without
// the moved piece: each group of the colour but the piece's own, and each group of what
// remains of its own once it has left.
template <bool kPopcount, bool kCount = true>
[[gnu::always_inline]] inline Survey LookAt(SquareSet own, SquareSet enemy,
                                            const std::uint8_t* lineCount) {
  SquareSet groups[16];
  int groupCount = 0;
  for (SquareSet rest = own; rest != 0; ++groupCount) {
    groups[groupCount] = FirstGroup(rest);
    rest &= ~groups[groupCount];
  }
  // A square touches at most eight groups, so with more than nine no move joins them.
  const bool mayConnect = groupCount <= 9;
  Survey survey;
  if (!kCount && !mayConnect) return survey;
  for (int g = 0; g < groupCount; ++g) {
    // The squares next to every other group.
    SquareSet joining = 0;
    if (mayConnect) {
      joining = ~SquareSet{0};
      for (int other = 0; other < groupCount; ++other)
        if (other != g) joining &= Neighbours(groups[other]);
    }
    if (!kCount && joining == 0) continue;
    for (SquareSet rest = groups[g]; rest != 0; rest &= rest - 1) {
      const int from = std::countr_zero(rest);
      const SquareSet targets = Reachable(lineCount, own, enemy, from);
      if (kCount) {
        survey.moves += CountSquares<kPopcount>(targets);
        survey.quiet = survey.quiet || (targets & ~enemy) != 0;
      }
      if ((targets & joining) != 0 &&
          (targets & joining & NextToEveryGroup(groups[g] & ~BitOf(from))) != 0) {
        survey.connects = true;
        return survey;
      }
    }
  }
  return survey;
}

// Counting the moves takes most of a solve; with the popcount instruction, where the
// processor has it, the count is several times as fast as without.
using LookFunction = Survey (*)(SquareSet, SquareSet, const std::uint8_t*);

Survey LookPortable(SquareSet own, SquareSet enemy, const std::uint8_t* lineCount) {
  return LookAt<false>(own, enemy, lineCount);
}

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("popcnt"))) Survey LookPopcount(SquareSet own, SquareSet enemy,
                                                      const std::uint8_t* lineCount) {
  return LookAt<true>(own, enemy, lineCount);
}

LookFunction ChooseLook() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("popcnt") ? LookPopcount : LookPortable;
}
#else
LookFunction ChooseLook() {
  return LookPortable;
}
#endif

const LookFunction kLook = ChooseLook();

}  // namespace

SolverBoard::SolverBoard(const master::Board& board) {
  State state{};
  state.pieces[0] = board.Pieces(Colour::White);
  state.pieces[1] = board.Pieces(Colour::Black);
  state.key = board.Key();
  state.toMove = static_cast<std::uint8_t>(IndexOf(board.SideToMove()));
  for (SquareSet rest = board.Occupied(); rest != 0; rest &= rest - 1)
    AddToLines(state.lineCount, std::countr_zero(rest), 1);
  stack_.reserve(64);
  stack_.push_back(state);
}

int SolverBoard::Moves(Move* out) const {
  const State& state = Current();
  const SquareSet own = state.pieces[state.toMove];
  const SquareSet enemy = state.pieces[state.toMove ^ 1];
  int count = 0;
  for (SquareSet rest = own; rest != 0; rest &= rest - 1) {
    const int from = std::countr_zero(rest);
    for (SquareSet to = Reachable(state.lineCount, own, enemy, from); to != 0; to &= to - 1)
      out[count++] =
          Move{static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(std::countr_zero(to))};
  }
  return count;
}

SolverBoard::Survey SolverBoard::Look() const {
  const State& state = Current();
  return kLook(state.pieces[state.toMove], state.pieces[state.toMove ^ 1], state.lineCount);
}

bool SolverBoard::Threatens() const {
  const State& state = Current();
  return LookAt<false, false>(state.pieces[state.toMove ^ 1], state.pieces[state.toMove],
                              state.lineCount)
      .connects;
}

void SolverBoard::Play(Move move) {
  State next = Current();
  const int us = next.toMove;
  const int them = us ^ 1;
  const SquareSet toBit = BitOf(move.to);
  next.pieces[us] ^= BitOf(move.from) | toBit;
  next.key ^= kKeys.piece[us][move.from] ^ kKeys.piece[us][move.to] ^ kKeys.blackToMove;
  if ((next.pieces[them] & toBit) != 0) {
    // The captured piece's place is taken, so the target's lines keep their count.
    next.pieces[them] ^= toBit;
    next.key ^= kKeys.piece[them][move.to];
  } else {
    AddToLines(next.lineCount, move.to, 1);
  }
  AddToLines(next.lineCount, move.from, -1);
  next.toMove = static_cast<std::uint8_t>(them);
  stack_.push_back(next);
}

std::optional<Colour> SolverBoard::Winner(Colour lastMover) const {
  for (const Colour colour : {lastMover, Opponent(lastMover)})
    if (master::IsConnected(Pieces(colour))) return colour;
  return std::nullopt;
}

}  // namespace loa::solver
