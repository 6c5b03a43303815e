#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <random>
#include <vector>

#include "ai/master/node_functions.h"
#include "ai/master/search.h"
#include "ai/player/master_player.h"
#include "engine/connection.h"
#include "engine/legal_moves.h"
#include "engine/move_rules.h"
#include "engine/start_layouts.h"
#include "testing/positions.h"

namespace loa {
namespace {

using master::Board;
using master::kWinValue;
using master::Move;
using master::MoveList;
using master::SearchInfo;
using master::SearchLimits;

constexpr std::size_t kSmallTable = std::size_t{1} << 20;

// The value of a plain negamax search without pruning or table, wins and losses by
// distance as the Master search counts them: the reference for its exact mode.
int PlainValue(Board& board, int depth, int ply, int alpha, int beta) {
  if (depth == 0) return master::Evaluate(board);
  MoveList list;
  board.GenerateMoves(list);
  if (list.count == 0) return -(kWinValue - ply);
  const Colour mover = board.SideToMove();
  int best = -kWinValue - 1;
  for (const Move move : list) {
    const master::Undo undo = board.Make(move);
    int score;
    if (master::IsConnected(board.Pieces(mover))) {
      score = kWinValue - (ply + 1);
    } else if (master::IsConnected(board.Pieces(Opponent(mover)))) {
      score = -(kWinValue - (ply + 1));
    } else {
      score = -PlainValue(board, depth - 1, ply + 1, -beta, -std::max(alpha, best));
    }
    board.Unmake(move, undo);
    best = std::max(best, score);
    if (best >= beta) break;
  }
  return best;
}

int PlainValue(Board board, int depth) {
  return PlainValue(board, depth, 0, -kWinValue - 1, kWinValue + 1);
}

// Positions along random games from every layout, from the opening to the last move
// before the end, where wins are near.
std::vector<Board> PositionsOfRandomGames(int games, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<Board> boards;
  for (int game = 0; game < games; ++game) {
    const StartLayout& start = StartLayouts()[game % StartLayouts().size()];
    Board board = Board::FromPosition(testing::FromLayout(start.layout), Colour::White);
    std::vector<Board> line;
    for (int ply = 0; ply < 200; ++ply) {
      MoveList list;
      board.GenerateMoves(list);
      if (list.count == 0) break;
      line.push_back(board);
      board.Make(list.moves[random() % static_cast<unsigned>(list.count)]);
      if (board.WinnerAfterLastMove()) break;
    }
    // Two from the middle and the last two before the game ended.
    for (const std::size_t at :
         {line.size() / 3, line.size() / 2, line.size() - 2, line.size() - 1})
      if (at < line.size()) boards.push_back(line[at]);
  }
  return boards;
}

bool Wins(Board board, Move move) {
  const Colour mover = board.SideToMove();
  board.Make(move);
  return board.WinnerAfterLastMove() == mover;
}

SearchInfo SearchOnce(const Board& board, const SearchLimits& limits, bool useTable = true) {
  master::MasterSearch search(kSmallTable);
  search.UseTable(useTable);
  return search.Search(board, limits);
}

TEST(MasterSearch, ExactModeEqualsPlainSearchWithAndWithoutTheTable) {
  int decided = 0;
  for (const Board& board : PositionsOfRandomGames(12, 7)) {
    for (int depth = 1; depth <= 3; ++depth) {
      SearchLimits limits;
      limits.depth = depth;
      limits.exact = true;
      const int plain = PlainValue(board, depth);
      const SearchInfo withTable = SearchOnce(board, limits, true);
      const SearchInfo withoutTable = SearchOnce(board, limits, false);
      ASSERT_EQ(withTable.score, plain) << "depth " << depth;
      ASSERT_EQ(withoutTable.score, plain) << "depth " << depth;
      ASSERT_TRUE(board.IsLegal(withTable.move));
      // The move chosen is worth what the search says.
      if (depth > 1 && !Wins(board, withTable.move)) {
        Board after = board;
        after.Make(withTable.move);
        if (!after.WinnerAfterLastMove()) {
          EXPECT_EQ(-PlainValue(after, depth - 1, 1, -kWinValue - 1, kWinValue + 1), plain);
        }
      }
      if (master::PliesToEnd(plain) != 0) ++decided;
    }
  }
  // Some of the positions end the game within the depth, so the distances are tried.
  EXPECT_GT(decided, 5);
}

TEST(MasterSearch, ExactModeAtDepthFourWithTheTable) {
  const std::vector<Board> boards = PositionsOfRandomGames(6, 11);
  for (std::size_t i = 0; i < boards.size(); i += 2) {
    SearchLimits limits;
    limits.depth = 4;
    limits.exact = true;
    EXPECT_EQ(SearchOnce(boards[i], limits).score, PlainValue(boards[i], 4)) << "position " << i;
  }
}

// Finds along random games a position whose side to move can win at once, and one whose
// side to move wins in three plies at the soonest (a plain search says so).
struct WinningPositions {
  std::optional<Board> inOne;
  std::optional<Board> inThree;
};

WinningPositions FindWinningPositions() {
  WinningPositions found;
  for (const Board& board : PositionsOfRandomGames(60, 3)) {
    const int value = PlainValue(board, 3);
    if (value == kWinValue - 1 && !found.inOne) found.inOne = board;
    if (value == kWinValue - 3 && !found.inThree) found.inThree = board;
    if (found.inOne && found.inThree) break;
  }
  return found;
}

TEST(MasterSearch, PlaysTheShortestWin) {
  const WinningPositions found = FindWinningPositions();
  ASSERT_TRUE(found.inOne && found.inThree);
  SearchLimits limits;
  limits.nodes = 200000;

  const SearchInfo one = SearchOnce(*found.inOne, limits);
  EXPECT_EQ(one.score, kWinValue - 1);
  EXPECT_TRUE(Wins(*found.inOne, one.move));

  const SearchInfo three = SearchOnce(*found.inThree, limits);
  EXPECT_EQ(three.score, kWinValue - 3);
  EXPECT_EQ(master::PliesToEnd(three.score), 3);
  // The move keeps the win in three: every reply leaves a win at once.
  Board after = *found.inThree;
  after.Make(three.move);
  ASSERT_FALSE(after.WinnerAfterLastMove());
  EXPECT_EQ(PlainValue(after, 2), -(kWinValue - 2));
}

TEST(MasterSearch, TheLoserPutsOffTheEnd) {
  // The side to move of a position one ply after a win-in-three move loses in two plies
  // at best; the search must see that and not play a move that loses at once.
  const WinningPositions found = FindWinningPositions();
  ASSERT_TRUE(found.inThree);
  SearchLimits limits;
  limits.nodes = 200000;
  Board after = *found.inThree;
  after.Make(SearchOnce(*found.inThree, limits).move);
  const SearchInfo defence = SearchOnce(after, limits);
  EXPECT_EQ(defence.score, -(kWinValue - 2));
  Board reply = after;
  reply.Make(defence.move);
  EXPECT_FALSE(reply.WinnerAfterLastMove());
}

TEST(MasterSearch, OneThreadWithANodeLimitIsDeterministic) {
  for (const Board& board : PositionsOfRandomGames(3, 5)) {
    SearchLimits limits;
    limits.nodes = 30000;
    const SearchInfo first = SearchOnce(board, limits);
    const SearchInfo second = SearchOnce(board, limits);
    EXPECT_EQ(first.move, second.move);
    EXPECT_EQ(first.score, second.score);
    EXPECT_EQ(first.depth, second.depth);
    EXPECT_EQ(first.nodes, second.nodes);
    EXPECT_EQ(first.pv, second.pv);
  }
  // A game's worth of searches sharing one table gives the same moves again.
  const auto playTwelvePlies = [] {
    std::vector<Move> moves;
    MasterPlayer player(kSmallTable);
    Board board = Board::FromPosition(testing::StartPosition(), Colour::White);
    for (int ply = 0; ply < 12 && !board.WinnerAfterLastMove(); ++ply) {
      SearchLimits limits;
      limits.nodes = 20000;
      const Move move = player.Search().Search(board, limits).move;
      moves.push_back(move);
      board.Make(move);
    }
    return moves;
  };
  EXPECT_EQ(playTwelvePlies(), playTwelvePlies());
}

// With the table and the prunings off, only the move-order history carries over: a
// search after another orders its moves by what the first learnt, and after Clear
// searches as a fresh one.
TEST(MasterSearch, KeepsTheMoveOrderHistoryAcrossSearchesUntilCleared) {
  const std::vector<Board> boards = PositionsOfRandomGames(1, 3);
  SearchLimits limits;
  limits.depth = 5;
  const auto plain = [] {
    auto search = std::make_unique<master::MasterSearch>(kSmallTable);
    search->UseTable(false);
    search->SetSettings(master::SearchSettings{false, false, true, true, false});
    return search;
  };
  const std::uint64_t freshNodes = plain()->Search(boards[1], limits).nodes;

  const auto search = plain();
  search->Search(boards[0], limits);
  EXPECT_NE(search->Search(boards[1], limits).nodes, freshNodes);
  search->Clear();
  EXPECT_EQ(search->Search(boards[1], limits).nodes, freshNodes);
}

// Every build of the work at each node that this processor runs, against the portable one.
TEST(MasterSearch, EveryBuildSearchesTheSameNodesToTheSameMove) {
  const std::span<const master::NodeFunctions* const> builds = master::BuildsForThisProcessor();
  for (const Board& board : PositionsOfRandomGames(4, 9)) {
    SearchLimits limits;
    limits.nodes = 20000;
    std::vector<SearchInfo> found;
    for (const master::NodeFunctions* build : builds) {
      master::MasterSearch search(kSmallTable);
      search.UseBuild(*build);
      found.push_back(search.Search(board, limits));
    }
    for (const SearchInfo& info : found) {
      EXPECT_EQ(info.move, found.front().move);
      EXPECT_EQ(info.score, found.front().score);
      EXPECT_EQ(info.depth, found.front().depth);
      EXPECT_EQ(info.nodes, found.front().nodes);
      EXPECT_EQ(info.pv, found.front().pv);
    }
  }
}

TEST(MasterSearch, SeveralThreadsFindLegalMoves) {
  master::MasterSearch search(kSmallTable);
  for (const Board& board : PositionsOfRandomGames(4, 9)) {
    SearchLimits limits;
    limits.threads = 4;
    limits.nodes = 20000;
    const SearchInfo info = search.Search(board, limits);
    EXPECT_TRUE(board.IsLegal(info.move));
    EXPECT_GE(info.depth, 1);
    limits.nodes = 0;
    limits.depth = 4;
    EXPECT_TRUE(board.IsLegal(search.Search(board, limits).move));
  }
}

// The helper threads are made with the count and kept; what the main thread carries from
// search to search is its own, so one thread plays as it would have after the same
// searches on one thread (without a table, the only thing the threads share).
TEST(MasterSearch, OneThreadAfterSeveralSearchesAsAfterTheSameSearchesOnOne) {
  master::MasterSearch search(kSmallTable);
  search.SetThreads(4);
  EXPECT_EQ(search.Threads(), 4);
  search.UseTable(false);
  master::MasterSearch oneThread(kSmallTable);
  oneThread.UseTable(false);
  for (const Board& board : PositionsOfRandomGames(3, 7)) {
    SearchLimits limits;
    limits.nodes = 20000;
    limits.threads = 4;
    search.Search(board, limits);
    EXPECT_EQ(search.Threads(), 4);
    limits.threads = 1;
    const SearchInfo after = search.Search(board, limits);
    oneThread.Search(board, limits);
    const SearchInfo alone = oneThread.Search(board, limits);
    EXPECT_EQ(after.move, alone.move);
    EXPECT_EQ(after.nodes, alone.nodes);
    EXPECT_EQ(after.pv, alone.pv);
    EXPECT_EQ(search.Threads(), 1);
  }
}

TEST(MasterSearch, ATimeLimitOrACancelStopsWithALegalMove) {
  const Board board = Board::FromPosition(testing::StartPosition(), Colour::White);
  master::MasterSearch search(kSmallTable);
  SearchLimits limits;
  limits.time = std::chrono::milliseconds(30);
  EXPECT_TRUE(board.IsLegal(search.Search(board, limits).move));
  limits.threads = 3;
  EXPECT_TRUE(board.IsLegal(search.Search(board, limits).move));

  const std::atomic<bool> cancelled{true};
  const SearchInfo info = search.Search(board, SearchLimits{}, nullptr, &cancelled);
  EXPECT_TRUE(board.IsLegal(info.move));
}

struct DepthRecorder : master::SearchObserver {
  std::vector<int> depths;
  void DepthCompleted(const SearchInfo& info) override { depths.push_back(info.depth); }
};

TEST(MasterPlayer, ChoosesAMoveTheRulesAccept) {
  for (const StartLayout& start : StartLayouts()) {
    const Position position = testing::FromLayout(start.layout);
    MasterPlayer player(kSmallTable);
    SearchLimits limits;
    limits.depth = 4;
    DepthRecorder recorder;
    const MasterChoice choice = player.ChooseMove(position, Colour::Black, limits, &recorder);
    ASSERT_TRUE(choice.move.has_value());
    EXPECT_EQ(choice.depth, 4);
    EXPECT_EQ(recorder.depths, (std::vector<int>{1, 2, 3, 4}));
    ASSERT_FALSE(choice.pv.empty());
    EXPECT_EQ(choice.pv.front(), *choice.move);
    EXPECT_EQ(choice.move->mover, Colour::Black);
    EXPECT_EQ(FindMove(position, Colour::Black, choice.move->from, choice.move->to), choice.move);
    // Each move of the variation is the other colour's.
    for (std::size_t i = 1; i < choice.pv.size(); ++i)
      EXPECT_NE(choice.pv[i].mover, choice.pv[i - 1].mover);
  }
}

}  // namespace
}  // namespace loa
