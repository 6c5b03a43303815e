#include "messages/position_messages.h"

namespace loa::messages {

namespace {

// What the person setting up the board can change about the problem.
std::string Remedy(PositionProblem problem) {
  switch (problem) {
    case PositionProblem::TooManyWhite:
    case PositionProblem::TooManyBlack:
      return "take some off the board";
    case PositionProblem::NoWhite:
    case PositionProblem::NoBlack:
      return "put one on the board at least";
    case PositionProblem::WhiteJoined:
    case PositionProblem::BlackJoined:
      return "the game would be won before it begins, so change the board";
    case PositionProblem::NoMoveForSide:
      return "change the board or the side to move";
    case PositionProblem::None:
      break;
  }
  return {};
}

}  // namespace

std::string PositionProblemPhrase(PositionProblem problem) {
  const std::string limit = std::to_string(kSlotsPerColour);
  switch (problem) {
    case PositionProblem::TooManyWhite:
      return "white has more than " + limit + " pieces";
    case PositionProblem::TooManyBlack:
      return "black has more than " + limit + " pieces";
    case PositionProblem::NoWhite:
      return "white has no piece";
    case PositionProblem::NoBlack:
      return "black has no piece";
    case PositionProblem::WhiteJoined:
      return "white's pieces are already joined";
    case PositionProblem::BlackJoined:
      return "black's pieces are already joined";
    case PositionProblem::NoMoveForSide:
      return "the side to move has no legal move";
    case PositionProblem::None:
      break;
  }
  return {};
}

std::string SetupProblemText(PositionProblem problem) {
  if (problem == PositionProblem::None) return {};
  std::string text = PositionProblemPhrase(problem);
  text.front() = static_cast<char>(text.front() - 'a' + 'A');
  return text + ": " + Remedy(problem) + ".";
}

}  // namespace loa::messages
