#pragma once

#include <string_view>

#include "engine/colour.h"
#include "play/move_list.h"

// The sentences of play that the window shows and the command line prints.
namespace loa::messages {

inline constexpr std::string_view kMoverWon = "You are the winner !!!!!";
inline constexpr std::string_view kMoverLost = "You are the looser !!!!!";
inline constexpr std::string_view kGameIsOver = "game is over !";
inline constexpr std::string_view kAtBeginning = "already at the beginning of the game";
inline constexpr std::string_view kAtEnd = "already at the end of the game";

// In the move list, where two recorded positions are not one move apart.
inline constexpr std::string_view kNotAMove = "not a move";

// The computer's announcement of a move that connects its pieces.
constexpr std::string_view WinnerAnnouncement(Colour winner) {
  return winner == Colour::White ? "white is the winner" : "black is the winner";
}

// Where the game stands, in words.
constexpr std::string_view StandingText(GameStanding standing) {
  switch (standing) {
    case GameStanding::WhiteToMove:
      return "White to move";
    case GameStanding::BlackToMove:
      return "Black to move";
    case GameStanding::WhiteHasWon:
      return "White has won";
    case GameStanding::BlackHasWon:
      return "Black has won";
  }
  return {};
}

}  // namespace loa::messages
