#include "messages/puzzle_names.h"

namespace loa::messages {

std::string PuzzleTitle(int number, int plies) {
  return "Puzzle " + std::to_string(number) + ": win in " + std::to_string(plies);
}

std::string PuzzleGrade(int traps) {
  if (traps == 0) return "no tempting move loses";
  if (traps == 1) return "1 tempting move loses";
  return std::to_string(traps) + " tempting moves lose";
}

}  // namespace loa::messages
