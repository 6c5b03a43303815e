#include "ai/solver/solver_board.h"

#include <bit>

#include "ai/squares/keys.h"
#include "ai/squares/lines.h"
#include "ai/squares/popcount.h"
#include "engine/square_set.h"

namespace loa::solver {

namespace {

using squares::BitOf;
using squares::FirstGroup;
using squares::kKeys;
using squares::NextToEveryGroup;
using squares::SquareSet;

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

void AddToLines(std::uint8_t* lineCount, int square, int change) {
  for (int line = 0; line < 4; ++line)
    lineCount[LineIndex(line, square)] =
        static_cast<std::uint8_t>(lineCount[LineIndex(line, square)] + change);
}

// The squares the piece on `from`, one of `own`, may move to, with `lineCount` the pieces
// on each line.
[[gnu::always_inline]] inline SquareSet Reachable(const std::uint8_t* lineCount, SquareSet own,
                                                  SquareSet enemy, int from) {
  const int length[4] = {lineCount[LineIndex(0, from)], lineCount[LineIndex(1, from)],
                         lineCount[LineIndex(2, from)], lineCount[LineIndex(3, from)]};
  return squares::TargetsAlong(length, own, enemy, from);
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
        survey.moves += squares::CountWith<kPopcount>(targets);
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

#if LOA_POPCOUNT_BUILDS
__attribute__((target("popcnt"))) Survey LookPopcount(SquareSet own, SquareSet enemy,
                                                      const std::uint8_t* lineCount) {
  return LookAt<true>(own, enemy, lineCount);
}

LookFunction ChooseLook() {
  return squares::HasPopcount() ? LookPopcount : LookPortable;
}
#else
LookFunction ChooseLook() {
  return LookPortable;
}
#endif

const LookFunction kLook = ChooseLook();

}  // namespace

SolverBoard::SolverBoard(const squares::Placement& placement) {
  State state{};
  state.pieces[0] = placement.pieces[0];
  state.pieces[1] = placement.pieces[1];
  state.key = squares::KeyOf(placement);
  state.toMove = static_cast<std::uint8_t>(IndexOf(placement.toMove));
  for (SquareSet rest = placement.pieces[0] | placement.pieces[1]; rest != 0; rest &= rest - 1)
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
  return squares::WinnerAfterMove(Pieces(lastMover), Pieces(Opponent(lastMover)), lastMover);
}

}  // namespace loa::solver
