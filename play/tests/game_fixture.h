#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string_view>
#include <vector>

#include "ai/computer_player_view.h"
#include "engine/move_rules.h"
#include "engine/position.h"
#include "engine/start_layouts.h"
#include "play/computer_players.h"
#include "play/game.h"
#include "play/search_limits.h"

namespace loa::testing {

// A game as the program starts it: the standard start, white to move, and a history of
// one node.
class FreshGame : public ::testing::Test {
 protected:
  // Starts over with a game whose history asks the check before each step it records.
  void Restart(History::MemoryCheck canGrow = nullptr) {
    game = std::make_unique<Game>(canGrow);
    players = std::make_unique<ComputerPlayers>();
  }

  // The computer's move as the window plans it, within the limits of the game's settings.
  ComputerPlan Plan(ComputerPlayerView& view, const std::atomic<bool>* stop = nullptr) {
    return players->Plan(*game, LimitsOf(game->Settings()), view, stop);
  }

  // Plays the move of the side to move's piece in the slot, as a person would.
  void PlayMove(int slot, int direction) {
    const Position& position = game->CurrentPosition();
    const Square from = position.pieces[IndexOf(game->SideToMove())][slot];
    const Square to = MoveTarget(position, from.x, from.y, direction);
    ASSERT_TRUE(game->AcceptsHumanMove(from, to));
    game->PlayHumanMove(from, to);
  }

  // Three moves from the standard start, none of them a capture.
  void PlayThreeMoves() {
    PlayMove(0, kDown);   // white (1, 0) to (1, 2)
    PlayMove(0, kRight);  // black (0, 1) to (2, 1)
    PlayMove(4, kDown);   // white (3, 0) to (3, 2)
  }

  int ListLength() const { return static_cast<int>(game->Record().Steps().size()); }

  // The cells of every step, first to last.
  std::vector<Layout> ListLayouts() const {
    std::vector<Layout> layouts;
    for (const HistoryStep& step : game->Record().Steps())
      layouts.push_back(LayoutOf(step.position));
    return layouts;
  }

  Layout ShownLayout() const { return LayoutOf(game->CurrentPosition()); }
  // 0 when white is to move, 1 for black.
  int Side() const { return IndexOf(game->SideToMove()); }
  // The cursor's place in the history, the first step being 0.
  int Cursor() const { return game->Record().CursorPlace(); }
  static constexpr int First() { return 0; }

  static const StartLayout& LayoutNamed(std::string_view menuText) {
    for (const StartLayout& start : StartLayouts()) {
      if (start.menuText == menuText) return start;
    }
    return StartLayouts()[0];
  }

  std::unique_ptr<Game> game = std::make_unique<Game>();
  std::unique_ptr<ComputerPlayers> players = std::make_unique<ComputerPlayers>();
};

}  // namespace loa::testing
