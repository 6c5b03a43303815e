#include "engine/start_layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/move_rules.h"
#include "testing/positions.h"

namespace loa {
namespace {

using testing::FromLayout;
using testing::WithPieces;

TEST(StartLayouts, AreTheSixMenuEntriesWithTheirPieceCounts) {
  const std::pair<const char*, int> expected[] = {{"Normal", 12},     {"Border", 14},
                                                  {"Interlaced", 12}, {"Corner", 12},
                                                  {"Why not ?", 12},  {"Fast normal", 8}};
  ASSERT_EQ(StartLayouts().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const StartLayout& entry = StartLayouts()[i];
    EXPECT_EQ(entry.menuText, expected[i].first);
    EXPECT_EQ(std::count(entry.layout.begin(), entry.layout.end(), '1'), expected[i].second);
    EXPECT_EQ(std::count(entry.layout.begin(), entry.layout.end(), '2'), expected[i].second);
    EXPECT_EQ(FindStartLayout(entry.cliName), &entry);
  }
  EXPECT_EQ(StartLayouts()[0].layout, NormalLayout);
  EXPECT_TRUE(IsStandardStart(StartLayouts()[0]));
  EXPECT_FALSE(IsStandardStart(StartLayouts()[1]));
}

TEST(StartLayouts, AreFoundByTheirCommandLineNamesOnly) {
  const std::pair<const char*, const char*> names[] = {
      {"normal", "Normal"}, {"border", "Border"},     {"interlaced", "Interlaced"},
      {"corner", "Corner"}, {"why-not", "Why not ?"}, {"fast-normal", "Fast normal"}};
  for (const auto& [cliName, menuText] : names) {
    ASSERT_NE(FindStartLayout(cliName), nullptr) << cliName;
    EXPECT_EQ(FindStartLayout(cliName)->menuText, menuText);
  }
  EXPECT_EQ(FindStartLayout("Normal"), nullptr);
  EXPECT_EQ(FindStartLayout("why not"), nullptr);
}

// Spot checks of each board as seen on the screen: (x, y, expected cell).
TEST(StartLayouts, PlaceThePiecesWhereTheBoardsShowThem) {
  const struct {
    const char* name;
    int x, y, cell;
  } cells[] = {
      {"Border", 0, 0, 2},      {"Border", 7, 0, 1},      {"Border", 0, 7, 1},
      {"Border", 7, 7, 2},      {"Border", 1, 0, 1},      {"Border", 1, 1, 0},
      {"Interlaced", 1, 0, 2},  {"Interlaced", 6, 1, 1},  {"Interlaced", 0, 0, 0},
      {"Interlaced", 3, 6, 2},  {"Interlaced", 3, 7, 1},  {"Corner", 2, 0, 2},
      {"Corner", 5, 0, 1},      {"Corner", 0, 5, 1},      {"Corner", 7, 5, 2},
      {"Corner", 3, 0, 0},      {"Why not ?", 1, 1, 1},   {"Why not ?", 5, 2, 2},
      {"Why not ?", 0, 3, 2},   {"Why not ?", 4, 4, 1},   {"Why not ?", 7, 3, 1},
      {"Fast normal", 2, 0, 1}, {"Fast normal", 0, 2, 2}, {"Fast normal", 7, 5, 2},
      {"Fast normal", 1, 0, 0},
  };
  const auto layoutNamed = [](std::string_view menuText) {
    for (const StartLayout& entry : StartLayouts())
      if (entry.menuText == menuText) return entry.layout;
    return Layout{};
  };
  for (const auto& expected : cells) {
    const Position position = FromLayout(layoutNamed(expected.name));
    EXPECT_EQ(position.cells[CellIndex(expected.x, expected.y)], expected.cell)
        << expected.name << " (" << expected.x << ", " << expected.y << ")";
  }
}

TEST(RotateCells, TurnsTheStandardStartAQuarterClockwise) {
  Position position = FromLayout(NormalLayout);
  RotateCells(position);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(position.cells[CellIndex(i, 0)], kBlack);
    EXPECT_EQ(position.cells[CellIndex(i, 7)], kBlack);
    EXPECT_EQ(position.cells[CellIndex(0, i)], kWhite);
    EXPECT_EQ(position.cells[CellIndex(7, i)], kWhite);
  }
  EXPECT_EQ(position.score[0], 24);
  EXPECT_EQ(position.score[1], 24);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(position.pieces[0][i].x, 0);
    EXPECT_EQ(position.pieces[0][i].y, i + 1);
    EXPECT_EQ(position.pieces[0][i + 6].x, 7);
    EXPECT_EQ(position.pieces[0][i + 6].y, i + 1);
  }
}

TEST(RotateCells, MovesALonePieceFromXYToSevenMinusYX) {
  const struct {
    int x, y, toX, toY;
  } cases[] = {{0, 0, 7, 0}, {7, 0, 7, 7}, {2, 1, 6, 2}, {7, 7, 0, 7}};
  for (const auto& move : cases) {
    Position position = WithPieces({{move.x, move.y, '1'}});
    RotateCells(position);
    EXPECT_EQ(position.cells[CellIndex(move.toX, move.toY)], kWhite);
    EXPECT_EQ(position.pieces[0][0].x, move.toX);
    EXPECT_EQ(position.pieces[0][0].y, move.toY);
  }
}

TEST(RotateCells, FourTurnsGiveBackEveryLayout) {
  for (const StartLayout& entry : StartLayouts()) {
    Position position = FromLayout(entry.layout);
    for (int turn = 0; turn < 4; ++turn) RotateCells(position);
    EXPECT_EQ(LayoutOf(position), entry.layout) << entry.menuText;
  }
}

TEST(RotateCells, DropsTheCaptureAdjustmentAndRenumbersSlots) {
  Position position = FromLayout(NormalLayout);
  ASSERT_EQ(TryMove(position, kWhite, 2, kDownLeft, CaptureValues{6, 4}),
            MoveResult::Captured);  // takes black on (0, 2)
  const int capturedScore = position.score[1];
  RotateCells(position);
  EXPECT_EQ(position.pieceCount[1], 11);
  EXPECT_EQ(position.score[1], capturedScore - 4);
  for (int slot = position.pieceCount[1]; slot < kSlotsPerColour; ++slot) {
    EXPECT_EQ(position.pieces[1][slot].x, 0);
    EXPECT_EQ(position.pieces[1][slot].y, 0);
  }
}

}  // namespace
}  // namespace loa
