#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "ai/master/board.h"
#include "ai/master/evaluation.h"
#include "ai/master/node_functions.h"
#include "ai/squares/popcount.h"
#include "engine/connection.h"
#include "engine/legal_moves.h"
#include "engine/move_rules.h"
#include "engine/start_layouts.h"
#include "testing/positions.h"

namespace loa {
namespace {

using master::Board;
using master::Move;
using master::MoveList;

// The counts of `loa-cli perft` from every start layout, white to move (black to move
// gives the same counts, the layouts being symmetric).
struct PerftCase {
  std::string_view layout;
  std::uint64_t counts[4];
};

constexpr PerftCase kPerftCases[] = {
    {"normal", {36, 1244, 44952, 1563208}},   {"border", {30, 892, 27548, 830900}},
    {"interlaced", {22, 510, 12554, 317166}}, {"corner", {24, 568, 15552, 419716}},
    {"why-not", {28, 750, 21082, 583648}},    {"fast-normal", {32, 972, 30940, 949452}},
};

TEST(MasterBoardPerft, EqualsTheEngineCountOnEveryStartLayout) {
  for (const PerftCase& test : kPerftCases) {
    const StartLayout* start = FindStartLayout(test.layout);
    ASSERT_NE(start, nullptr);
    for (const Colour side : {Colour::White, Colour::Black}) {
      Board board = Board::FromPosition(testing::FromLayout(start->layout), side);
      for (int depth = 1; depth <= 4; ++depth) {
        EXPECT_EQ(master::Perft(board, depth), test.counts[depth - 1])
            << test.layout << " depth " << depth;
      }
    }
  }
}

TEST(MasterBoardPerft, FiveDeepFromTheStandardStart) {
  Board board = Board::FromPosition(testing::StartPosition(), Colour::White);
  EXPECT_EQ(master::Perft(board, 5), 55963132u);
}

master::Move OfEngine(const loa::Move& move) {
  return master::Move{static_cast<std::uint8_t>(CellIndex(move.from.x, move.from.y)),
                      static_cast<std::uint8_t>(CellIndex(move.to.x, move.to.y))};
}

// The engine's legal moves, as (from, to) cell indices.
std::vector<Move> EngineMoves(const Position& position, Colour side) {
  std::vector<Move> moves;
  for (const loa::Move& move : LegalMoves(position, side)) moves.push_back(OfEngine(move));
  return moves;
}

bool ByFromThenTo(Move a, Move b) {
  return a.from != b.from ? a.from < b.from : a.to < b.to;
}

// Random games from every layout, compared with the engine at every position: the
// moves, whether one of them connects, the winner after each move, the key against one computed
// afresh, the conversion back to a position, and Unmake restoring the board.
TEST(MasterBoard, AgreesWithTheEngineAlongRandomGames) {
  std::mt19937 random(12345);
  int positions = 0;
  int connectingPositions = 0;
  for (const StartLayout& start : StartLayouts()) {
    for (int game = 0; game < 20; ++game) {
      Position position = testing::FromLayout(start.layout);
      Colour side = game % 2 == 0 ? Colour::White : Colour::Black;
      Board board = Board::FromPosition(position, side);
      for (int ply = 0; ply < 150; ++ply) {
        ++positions;
        std::vector<Move> expected = EngineMoves(position, side);
        MoveList list;
        board.GenerateMoves(list);
        std::vector<Move> actual(list.begin(), list.end());
        std::sort(expected.begin(), expected.end(), ByFromThenTo);
        std::sort(actual.begin(), actual.end(), ByFromThenTo);
        ASSERT_EQ(actual, expected) << start.cliName << " game " << game << " ply " << ply;
        bool connects = false;
        for (const Move move : actual) {
          ASSERT_TRUE(board.IsLegal(move));
          Board after = board;
          after.Make(move);
          connects = connects || master::IsConnected(after.Pieces(side));
        }
        ASSERT_EQ(board.HasConnectingMove(), connects);
        connectingPositions += connects ? 1 : 0;
        if (actual.empty()) break;

        const Move move = actual[random() % actual.size()];
        const Board before = board;
        const master::Undo undo = board.Make(move);
        Board copy = board;
        copy.Unmake(move, undo);
        ASSERT_EQ(copy, before);

        // The same move through the engine, found by its squares.
        const std::optional<loa::Move> engineMove = FindMove(
            position, side,
            Square{static_cast<std::int8_t>(move.from / 8),
                   static_cast<std::int8_t>(move.from % 8)},
            Square{static_cast<std::int8_t>(move.to / 8), static_cast<std::int8_t>(move.to % 8)});
        ASSERT_TRUE(engineMove.has_value());
        ASSERT_EQ(engineMove->captures, undo.captured);
        Play(position, *engineMove, {0, 0});
        const Colour mover = side;
        side = Opponent(side);

        const Board fresh = Board::FromPosition(position, side);
        ASSERT_EQ(board, fresh);
        EXPECT_EQ(LayoutOf(board.ToPosition()), LayoutOf(position));
        const std::optional<Colour> winner = WinnerAfterMove(position, mover);
        ASSERT_EQ(board.WinnerAfterMove(mover), winner);
        ASSERT_EQ(board.WinnerAfterLastMove(), winner);
        if (winner) break;
      }
    }
  }
  EXPECT_GT(positions, 2000);
  EXPECT_GT(connectingPositions, 20);
}

TEST(MasterBoard, AMoveThatJoinsBothColoursWinsForTheMover) {
  // Black is one group already; white's (2,0) slides one square down-left, next to (0,0).
  const Position position = testing::PositionWith({{0, 0, 1}, {2, 0, 1}, {5, 5, 2}, {5, 6, 2}});
  Board board = Board::FromPosition(position, Colour::White);
  const Move join{static_cast<std::uint8_t>(CellIndex(2, 0)),
                  static_cast<std::uint8_t>(CellIndex(1, 1))};
  ASSERT_TRUE(board.IsLegal(join));
  board.Make(join);
  EXPECT_EQ(board.WinnerAfterLastMove(), Colour::White);
  EXPECT_EQ(board.WinnerAfterMove(Colour::Black), Colour::Black);
}

TEST(MasterBoard, KeepsSixteenPiecesOfAColourAsASetUpDoes) {
  // Cells written by hand, twenty white pieces: the set-up keeps the first sixteen.
  Position position{};
  Layout layout;
  layout.fill('0');
  for (int cell = 0; cell < 20; ++cell) position.cells[cell] = kWhite, layout[cell] = '1';
  position.cells[63] = kBlack, layout[63] = '2';
  const Board board = Board::FromPosition(position, Colour::White);
  EXPECT_EQ(board, Board::FromPosition(testing::FromLayout(layout), Colour::White));
  EXPECT_EQ(master::CountOf(board.Pieces(Colour::White)), 16);
  MoveList list;
  board.GenerateMoves(list);
  EXPECT_LE(list.count, MoveList{}.moves.size());
}

TEST(MasterBoard, ConnectionOfSquareSets) {
  using master::BitOf;
  EXPECT_FALSE(master::IsConnected(0));
  EXPECT_TRUE(master::IsConnected(BitOf(CellIndex(7, 7))));
  EXPECT_TRUE(master::IsConnected(BitOf(CellIndex(0, 7)) | BitOf(CellIndex(1, 6))));
  // (0,7) and (1,0) are neighbours in the bit order only, not on the board.
  EXPECT_FALSE(master::IsConnected(BitOf(CellIndex(0, 7)) | BitOf(CellIndex(1, 0))));
  EXPECT_FALSE(master::IsConnected(BitOf(CellIndex(0, 0)) | BitOf(CellIndex(2, 0))));
}

// The features as their definitions state them, piece by piece and square by square.
master::FeatureVector FeaturesByDefinition(master::SquareSet own, master::SquareSet enemy) {
  master::FeatureVector f{};
  const auto has = [own](int x, int y) {
    return x >= 0 && x < 8 && y >= 0 && y < 8 && (own >> (x * 8 + y) & 1) != 0;
  };
  const int count = std::popcount(own);
  if (count == 0) return f;
  int sumX = 0, sumY = 0, central = 0, pairs = 0, quads = 0;
  int minX = 7, maxX = 0, minY = 7, maxY = 0, moves = 0, captures = 0, blocked = 0;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) {
      quads += x < 7 && y < 7 && has(x, y) + has(x + 1, y) + has(x, y + 1) + has(x + 1, y + 1) >= 3;
      if (!has(x, y)) continue;
      sumX += x, sumY += y, central += kCentralisation[x][y];
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
      pairs += has(x + 1, y) + has(x, y + 1) + has(x + 1, y + 1) + has(x + 1, y - 1);
      const master::SquareSet targets = master::TargetsOf(own, enemy, x * 8 + y);
      moves += std::popcount(targets), captures += std::popcount(targets & enemy);
      blocked += targets == 0;
    }
  const int comX = (2 * sumX + count) / (2 * count), comY = (2 * sumY + count) / (2 * count);
  int distance = 0;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      if (has(x, y)) distance += std::max(std::abs(x - comX), std::abs(y - comY));
  // The least sum for n pieces: one on the centre, then rings of 8 and 16.
  const int least = count <= 9 ? count - 1 : 8 + 2 * (std::min(count, 16) - 9);
  const float n = static_cast<float>(count);
  f[master::kGroups] = static_cast<float>(master::GroupCount(own) - 1);
  f[master::kConcentration] = static_cast<float>(distance - least);
  f[master::kCentrality] = static_cast<float>(central) / n;
  f[master::kMassCentre] = kCentralisation[comX][comY];
  f[master::kQuads] = static_cast<float>(quads);
  f[master::kMobility] = static_cast<float>(moves);
  f[master::kCaptures] = static_cast<float>(captures);
  f[master::kBlocked] = static_cast<float>(blocked);
  f[master::kConnectedness] = static_cast<float>(pairs) / n;
  f[master::kUniformity] = static_cast<float>((maxX - minX + 1) * (maxY - minY + 1));
  f[master::kPieceCount] = n;
  return f;
}

// Along random games from every layout, for both colours and in every build.
TEST(MasterFeatures, EqualTheirDefinitions) {
  std::mt19937 random(4242);
  int positions = 0;
  for (const StartLayout& start : StartLayouts()) {
    Board board = Board::FromPosition(testing::FromLayout(start.layout), Colour::White);
    for (int ply = 0; ply < 150 && !board.WinnerAfterLastMove(); ++ply, ++positions) {
      for (const bool own : {true, false}) {
        const master::SquareSet us = own ? board.Own() : board.Enemy();
        const master::SquareSet them = own ? board.Enemy() : board.Own();
        for (const master::NodeFunctions* build : master::BuildsForThisProcessor())
          ASSERT_EQ(build->features(us, them), FeaturesByDefinition(us, them))
              << start.cliName << " ply " << ply;
      }
      MoveList list;
      board.GenerateMoves(list);
      if (list.count == 0) break;
      board.Make(list.moves[random() % static_cast<unsigned>(list.count)]);
    }
  }
  EXPECT_GT(positions, 300);
}

TEST(MasterNodeBuilds, ThePopcountBuildRunsWhereTheProcessorHasTheInstruction) {
  const std::span<const master::NodeFunctions* const> builds = master::BuildsForThisProcessor();
  const std::size_t expected = LOA_POPCOUNT_BUILDS && squares::HasPopcount() ? 2 : 1;
  EXPECT_EQ(builds.size(), expected);
  EXPECT_EQ(&master::ForThisProcessor(), builds.back());
}

// Every build this processor runs, against the portable one, along random games.
TEST(MasterNodeBuilds, EveryBuildGeneratesConnectsAndEvaluatesAlike) {
  const master::NodeFunctions& portable = *master::BuildsForThisProcessor().front();
  std::mt19937 random(777);
  for (const StartLayout& start : StartLayouts()) {
    Board board = Board::FromPosition(testing::FromLayout(start.layout), Colour::White);
    for (int ply = 0; ply < 150 && !board.WinnerAfterLastMove(); ++ply) {
      MoveList expected;
      portable.generateMoves(board.Own(), board.Enemy(), expected);
      for (const master::NodeFunctions* build : master::BuildsForThisProcessor()) {
        MoveList list;
        build->generateMoves(board.Own(), board.Enemy(), list);
        ASSERT_EQ(std::vector<Move>(list.begin(), list.end()),
                  std::vector<Move>(expected.begin(), expected.end()));
        EXPECT_EQ(build->hasConnectingMove(board.Own(), board.Enemy()),
                  portable.hasConnectingMove(board.Own(), board.Enemy()));
        EXPECT_EQ(build->features(board.Own(), board.Enemy()),
                  portable.features(board.Own(), board.Enemy()));
        EXPECT_EQ(build->evaluate(board.Own(), board.Enemy(), master::TunedWeights()),
                  portable.evaluate(board.Own(), board.Enemy(), master::TunedWeights()));
      }
      if (expected.count == 0) break;
      board.Make(expected.moves[random() % static_cast<unsigned>(expected.count)]);
    }
  }
}

}  // namespace
}  // namespace loa
