#pragma once

#include <string>

// The words of the puzzle collection: each puzzle's name and the note on its grade.
namespace loa::messages {

// "Puzzle 17: win in 5": the puzzle's number in the collection and its length in plies,
// the solver's moves and the defender's together.
std::string PuzzleTitle(int number, int plies);

// The grade besides the length: how many first moves other than the solution hand the
// opponent a forced win. "2 tempting moves lose", "1 tempting move loses", "no tempting
// move loses".
std::string PuzzleGrade(int traps);

}  // namespace loa::messages
