#pragma once

#include <string>

#include "engine/position.h"
#include "play/puzzle_collection.h"
#include "play/puzzle_session.h"

// The sentences of solving puzzles, which the window and the command line both show.
namespace loa::messages {

// "White to play and win in 3".
std::string PuzzleTask(Colour solver, int plies);
// The current puzzle's name and where it stands among those chosen: "Puzzle 17: win in 5
// (2 of 40)".
std::string PuzzlePlace(const PuzzleSession& session);
// What the player's move came to: the program's answer, the win, or, for a wrong move,
// "g3-e5 lets Black hold: ..." and why. The squares are those the player gave.
std::string PuzzleAnswerText(const PuzzleSession& session, const PuzzleAnswer& answer, Square from,
                             Square to);
// What a move or a hint asked for once the puzzle is over gets.
std::string PuzzleOverText();
// "Hint: move the piece on e2", then "Hint: e2-f3".
std::string PuzzleHintText(const PuzzleHint& hint);
// "Solution: e2-f3 a4-a6 c6-e4".
std::string PuzzleSolutionText(const Puzzle& puzzle);
// "Solved in this session: 2".
std::string PuzzlesSolvedText(int count);
// Why a collection gives no puzzles to play, the path naming a file that was asked for
// (empty for the program's own); empty when it gives some.
std::string PuzzleCollectionProblem(const std::string& path, const PuzzleCollection& collection);

}  // namespace loa::messages
