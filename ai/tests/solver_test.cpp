#include "ai/solver/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "ai/master/board.h"
#include "ai/solver/solver_board.h"
#include "ai/tests/solver_exhaustive.h"
#include "engine/connection.h"
#include "engine/legal_moves.h"
#include "engine/start_layouts.h"
#include "testing/positions.h"

namespace loa {
namespace {

using testing::ExhaustiveSolver;
using testing::LineProblem;
using testing::PositionWith;

constexpr SolveLimits kAmple{2'000'000, 20};

// Black's pieces on (0,0) and (0,2) are walled in by white's group on (0,1), (1,0), (1,1),
// (1,2) and (1,3): the one on (0,0) has no move, the one on (0,2) only the one up its
// column, as many squares as the column holds pieces. White's stray on (1,7) steps to
// (0,6), joining nothing; column 0 then holds four pieces, so black's only move captures
// the stray, which leaves white's pieces one group. Black loses by moving: a win in two
// that no quiet defence can stop.
const Position kBlackMustCaptureTheStray = PositionWith({{0, 0, kBlack},
                                                         {0, 2, kBlack},
                                                         {0, 1, kWhite},
                                                         {1, 0, kWhite},
                                                         {1, 1, kWhite},
                                                         {1, 2, kWhite},
                                                         {1, 3, kWhite},
                                                         {1, 7, kWhite}});

// Pieces of both colours on random free squares: `fewest` to `fewest + spread - 1` a
// colour, each on a cell that `cellOf` draws.
template <class CellOf>
Position RandomPieces(std::mt19937& random, int fewest, int spread, CellOf cellOf) {
  std::vector<testing::PlacedPiece> pieces;
  bool taken[64] = {};
  for (const char colour : {'1', '2'}) {
    const int pieceCount = fewest + static_cast<int>(random() % spread);
    for (int placed = 0; placed < pieceCount;) {
      const int cell = cellOf(random);
      if (taken[cell]) continue;
      taken[cell] = true;
      pieces.emplace_back(cell / 8, cell % 8, colour);
      ++placed;
    }
  }
  return testing::WithPieces(pieces);
}

// Whether a move of `side` joins its pieces, by the engine.
bool CanJoin(const Position& position, Colour side) {
  for (const loa::Move& move : LegalMoves(position, side)) {
    Position after = position;
    Play(after, move, kCellsOnly);
    if (IsConnected(after, side == Colour::White ? kWhite : kBlack)) return true;
  }
  return false;
}

// The solver's board, checked at one position against the engine: its moves in cell
// order, its move count, whether one of its moves joins the side's pieces, whether one
// captures nothing, whether one of the other side's would join those, and its key against the
// Master board's. True when some move joins them.
bool ExpectBoardAgrees(const solver::SolverBoard& board, const Position& position, Colour side) {
  std::vector<squares::Move> expected;
  for (const loa::Move& move : LegalMoves(position, side))
    expected.push_back(squares::Move{static_cast<std::uint8_t>(CellIndex(move.from.x, move.from.y)),
                                     static_cast<std::uint8_t>(CellIndex(move.to.x, move.to.y))});
  const bool connects = CanJoin(position, side);
  EXPECT_EQ(board.Threatens(), CanJoin(position, Opponent(side)));
  std::sort(expected.begin(), expected.end(), [](squares::Move a, squares::Move b) {
    return a.from != b.from ? a.from < b.from : a.to < b.to;
  });
  squares::Move moves[solver::SolverBoard::kMaxMoves];
  const int count = board.Moves(moves);
  EXPECT_EQ(std::vector<squares::Move>(moves, moves + count), expected);
  const solver::SolverBoard::Survey survey = board.Look();
  EXPECT_EQ(survey.connects, connects);
  if (!connects) {
    EXPECT_EQ(survey.moves, count);
    const squares::SquareSet enemy = board.Pieces(Opponent(side));
    EXPECT_EQ(survey.quiet, std::any_of(moves, moves + count, [&](squares::Move move) {
                return (enemy & squares::BitOf(move.to)) == 0;
              }));
  }
  EXPECT_EQ(board.SideToMove(), side);
  EXPECT_EQ(board.Key(), master::Board::FromPosition(position, side).Key());
  return connects;
}

// Plays random moves on the solver's board and the engine's position side by side,
// checking every position reached, the winner after each move and that Undo gives back
// the position before; stops when the game is over or after `plies`.
int PlayAlong(Position position, Colour side, int plies, std::mt19937& random) {
  solver::SolverBoard board(squares::PlacementOf(position, side));
  int connecting = 0;
  for (int ply = 0; ply < plies && !::testing::Test::HasFailure(); ++ply) {
    connecting += ExpectBoardAgrees(board, position, side) ? 1 : 0;
    const MoveList legal = LegalMoves(position, side);
    if (legal.empty()) break;
    const loa::Move move = legal[random() % legal.size()];
    const squares::Move step{static_cast<std::uint8_t>(CellIndex(move.from.x, move.from.y)),
                             static_cast<std::uint8_t>(CellIndex(move.to.x, move.to.y))};
    const std::uint64_t before = board.Key();
    board.Play(step);
    board.Undo();
    EXPECT_EQ(board.Key(), before);
    board.Play(step);
    Play(position, move, kCellsOnly);
    EXPECT_EQ(board.Winner(side), WinnerAfterMove(position, side));
    if (WinnerAfterMove(position, side)) break;
    side = Opponent(side);
  }
  return connecting;
}

// Along random games from every layout, and from random sparse endgames with pieces on
// the edges too, where most joining moves and captures happen.
TEST(SolverBoard, AgreesWithTheEngine) {
  std::mt19937 random(777);
  int connecting = 0;
  for (const StartLayout& start : StartLayouts()) {
    for (int game = 0; game < 10; ++game) {
      SCOPED_TRACE(std::string(start.cliName) + " game " + std::to_string(game));
      connecting += PlayAlong(testing::FromLayout(start.layout),
                              game % 2 == 0 ? Colour::White : Colour::Black, 150, random);
    }
  }
  // Random games hardly ever meet a side whose every move captures; black's after
  // white's stray has reached (0,6) here.
  {
    SCOPED_TRACE("black must capture");
    Position position = kBlackMustCaptureTheStray;
    const std::optional<loa::Move> stray = FindMove(position, Colour::White, {1, 7}, {0, 6});
    ASSERT_TRUE(stray);
    Play(position, *stray, kCellsOnly);
    PlayAlong(position, Colour::Black, 2, random);
  }
  for (int game = 0; game < 300; ++game) {
    SCOPED_TRACE("endgame " + std::to_string(game));
    const Position position = RandomPieces(
        random, 2, 7, [](std::mt19937& draw) { return static_cast<int>(draw() % 64); });
    if (IsConnected(position, kWhite) || IsConnected(position, kBlack)) continue;
    connecting += PlayAlong(position, game % 2 == 0 ? Colour::White : Colour::Black, 40, random);
  }
  // Enough positions with a joining move to test its detection.
  EXPECT_GT(connecting, 100);
}

Colour Winner(const SolveResult& result, Colour toMove) {
  return result.outcome == SolveOutcome::Win ? toMove : Opponent(toMove);
}

// A claimed result must be a real forced win of exactly that length, by the exhaustive
// search, and its line must play it out.
void ExpectSound(const Position& position, Colour toMove, const SolveResult& result,
                 ExhaustiveSolver& exhaustive) {
  if (result.outcome == SolveOutcome::Unknown) return;
  const Colour winner = Winner(result, toMove);
  if (result.plies == 0) {
    EXPECT_EQ(WinnerAfterMove(position, Opponent(toMove)), winner);
    return;
  }
  EXPECT_TRUE(exhaustive.WinsWithin(position, toMove, winner, result.plies));
  ASSERT_TRUE(result.shortest);
  EXPECT_FALSE(exhaustive.WinsWithin(position, toMove, winner, result.plies - 1));
  ASSERT_EQ(result.line.size(), static_cast<std::size_t>(result.plies));
  EXPECT_EQ(LineProblem(position, toMove, result.line, winner), "");
}

struct Case {
  const char* name;
  Position position;
  Colour toMove;
  SolveOutcome outcome;
  int plies;
};

// White's pieces on (2,2) and (2,3) with a third two squares along row 2; black's three
// pieces lie far apart.
const Position kWhiteNearlyJoined = PositionWith({{2, 2, kWhite},
                                                  {2, 3, kWhite},
                                                  {5, 2, kWhite},
                                                  {7, 7, kBlack},
                                                  {7, 5, kBlack},
                                                  {0, 7, kBlack}});

const Case kCases[] = {
    {"WhiteJoinedBlackToMove",
     PositionWith({{3, 3, kWhite}, {3, 4, kWhite}, {0, 0, kBlack}, {7, 7, kBlack}}), Colour::Black,
     SolveOutcome::Loss, 0},
    {"WhiteJoinedWhiteToMove",
     PositionWith({{3, 3, kWhite}, {3, 4, kWhite}, {0, 0, kBlack}, {7, 7, kBlack}}), Colour::White,
     SolveOutcome::Win, 0},
    // Both joined: the colour that moved last counts first.
    {"BothJoinedLastMoverWins",
     PositionWith({{3, 3, kWhite}, {3, 4, kWhite}, {0, 0, kBlack}, {0, 1, kBlack}}), Colour::White,
     SolveOutcome::Loss, 0},
    {"WinInOne", kWhiteNearlyJoined, Colour::White, SolveOutcome::Win, 1},
    {"LossInTwo", kWhiteNearlyJoined, Colour::Black, SolveOutcome::Loss, 2},
    // Black's only win takes white's stray piece, which joins white as well: the mover
    // counts first.
    {"MoveJoiningBothWinsForTheMover",
     PositionWith({{2, 2, kWhite}, {2, 3, kWhite}, {6, 6, kWhite}, {6, 4, kBlack}, {7, 7, kBlack}}),
     Colour::Black, SolveOutcome::Win, 1},
    // White's two pieces are shut in their corners: a side without a move wins nothing
    // and loses nothing there.
    {"NoMoveDecidesNothing",
     PositionWith({{0, 0, kWhite},
                   {0, 7, kWhite},
                   {1, 0, kBlack},
                   {0, 1, kBlack},
                   {1, 1, kBlack},
                   {1, 7, kBlack},
                   {0, 6, kBlack},
                   {1, 6, kBlack}}),
     Colour::White, SolveOutcome::Unknown, 0},
    // Under a bound of two plies, as the solve with the kept table has it, black has one
    // ply left after white's move: the win is there only if a defender whose every move
    // captures is not taken for one with a quiet move.
    {"DefenceOfCapturesOnlyLoses", kBlackMustCaptureTheStray, Colour::White, SolveOutcome::Win, 2},
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class SolverCase : public ::testing::TestWithParam<Case> {};

TEST_P(SolverCase, GivesTheResultAndDistance) {
  const Case& c = GetParam();
  EndgameSolver solver;
  const SolveResult result = solver.Solve(c.position, c.toMove, kAmple);
  EXPECT_EQ(result.outcome, c.outcome);
  EXPECT_EQ(result.plies, c.plies);
  ExhaustiveSolver exhaustive;
  ExpectSound(c.position, c.toMove, result, exhaustive);
  // The table a solver keeps holds what a solve one ply short of the win could not find;
  // that must not hide the win from the next solve, which has the ply.
  if (c.outcome != SolveOutcome::Unknown && c.plies > 0) {
    EndgameSolver kept;
    EXPECT_EQ(kept.Solve(c.position, c.toMove, {kAmple.nodes, c.plies - 1}).outcome,
              SolveOutcome::Unknown);
    const SolveResult again = kept.Solve(c.position, c.toMove, {kAmple.nodes, c.plies});
    EXPECT_EQ(again.outcome, c.outcome);
    EXPECT_EQ(again.plies, c.plies);
  }
}

INSTANTIATE_TEST_SUITE_P(Endgames, SolverCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Three to five pieces a side on random squares, none of it over yet.
std::vector<Position> SmallEndgames(int count) {
  std::mt19937 random(20261222);
  std::vector<Position> positions;
  while (static_cast<int>(positions.size()) < count) {
    const Position position = RandomPieces(random, 3, 3, [](std::mt19937& draw) {
      return CellIndex(1 + static_cast<int>(draw() % 6), 1 + static_cast<int>(draw() % 6));
    });
    if (IsConnected(position, kWhite) || IsConnected(position, kBlack)) continue;
    positions.push_back(position);
  }
  return positions;
}

// On small endgames the solver's every claim holds, and within the depth that the
// exhaustive search covers it misses no win either. The side to move mostly wins by its
// own move, in an odd number of plies, and its opponent in an even number: under an even
// bound the opponent's wins may use every ply and the side to move's have one to spare,
// under an odd bound the other way round.
TEST(Solver, AgreesWithExhaustiveSearchOnSmallEndgames) {
  for (const int depth : {6, 5}) {
    int decided = 0;
    int index = 0;
    for (const Position& position : SmallEndgames(40)) {
      const Colour toMove = index++ % 2 == 0 ? Colour::White : Colour::Black;
      SCOPED_TRACE("depth " + std::to_string(depth) + " endgame " + std::to_string(index));
      EndgameSolver solver;
      const SolveResult result = solver.Solve(position, toMove, SolveLimits{300'000, depth});
      ExhaustiveSolver exhaustive;
      ExpectSound(position, toMove, result, exhaustive);
      const std::optional<int> win = exhaustive.ShortestWin(position, toMove, toMove, depth);
      const std::optional<int> loss =
          exhaustive.ShortestWin(position, toMove, Opponent(toMove), depth);
      if (win) {
        EXPECT_EQ(result.outcome, SolveOutcome::Win);
        EXPECT_EQ(result.plies, *win);
      } else if (loss) {
        EXPECT_EQ(result.outcome, SolveOutcome::Loss);
        EXPECT_EQ(result.plies, *loss);
      } else {
        EXPECT_EQ(result.outcome, SolveOutcome::Unknown);
      }
      if (win || loss) ++decided;
    }
    // The sample must hold enough decided endgames to test anything.
    EXPECT_GE(decided, 10);
  }
}

// Ends of self-play games where, within 20,000 nodes, the solver proves a forced win but
// not that it is the shortest, and where its line once let the defender give in early:
// a reply after which the attacker won sooner than best defence allows.
struct BoundCase {
  const char* name;
  Layout layout;
  Colour toMove;
};

const BoundCase kBoundCases[] = {
    {"white wins in 9",
     MakeLayout("0000000000000000002001000010000000221020002122000100011000000000"), Colour::White},
    {"black wins in 9",
     MakeLayout("0000000000000000102002001200100110100001000000000002000000000000"), Colour::Black},
    {"black wins in 7",
     MakeLayout("0000000000022000001000010002000000010001001201010000200000002000"), Colour::Black},
};

constexpr std::uint64_t kBoundNodes = 20'000;

// At every reply of the line, the defender keeps the attacker's shortest win, by the
// exhaustive search, as long as it was before the reply less the reply itself.
TEST(Solver, DefendsLongestAtEveryReplyOfTheLine) {
  for (const BoundCase& c : kBoundCases) {
    SCOPED_TRACE(c.name);
    Position position = PositionOf(c.layout);
    EndgameSolver solver;
    const SolveResult result = solver.Solve(position, c.toMove, SolveLimits{kBoundNodes});
    ASSERT_EQ(result.outcome, SolveOutcome::Win);
    EXPECT_EQ(LineProblem(position, c.toMove, result.line, c.toMove), "");
    ExhaustiveSolver exhaustive;
    for (std::size_t ply = 0; ply + 1 < result.line.size(); ++ply) {
      const Colour mover = result.line[ply].mover;
      const std::optional<int> before = exhaustive.ShortestWin(position, mover, c.toMove, 10);
      Play(position, result.line[ply], kCellsOnly);
      if (mover == c.toMove) continue;
      ASSERT_TRUE(before.has_value());
      EXPECT_EQ(exhaustive.ShortestWin(position, c.toMove, c.toMove, 10), *before - 1)
          << "the reply of ply " << ply + 1;
    }
  }
}

TEST(Solver, IsUnknownWhenTheBudgetIsTooSmall) {
  // Black's win is some plies away; ten nodes cannot show it, two million can.
  const Position position = PositionWith({{0, 0, kWhite},
                                          {7, 0, kWhite},
                                          {0, 7, kWhite},
                                          {2, 3, kBlack},
                                          {3, 5, kBlack},
                                          {5, 3, kBlack},
                                          {5, 5, kBlack}});
  EndgameSolver small;
  EXPECT_EQ(small.Solve(position, Colour::White, SolveLimits{10, 20}).outcome,
            SolveOutcome::Unknown);
  EndgameSolver ample;
  const SolveResult result = ample.Solve(position, Colour::White, kAmple);
  EXPECT_NE(result.outcome, SolveOutcome::Unknown);
  ExhaustiveSolver exhaustive;
  ExpectSound(position, Colour::White, result, exhaustive);
}

TEST(Solver, StopsWhenCancelled) {
  const std::atomic<bool> cancel{true};
  EndgameSolver solver;
  const SolveResult result = solver.Solve(kWhiteNearlyJoined, Colour::Black, kAmple, &cancel);
  EXPECT_EQ(result.outcome, SolveOutcome::Unknown);
  EXPECT_EQ(result.nodes, 0u);
}

}  // namespace
}  // namespace loa
