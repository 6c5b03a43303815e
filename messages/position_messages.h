#pragma once

#include <string>

#include "engine/playable.h"

// The words for a board that cannot be played on or begun from, the same at every way
// into a game: the set-up editor, the game files, both engine protocols.
namespace loa::messages {

// What is wrong, as part of a sentence: "white has no piece".
std::string PositionProblemPhrase(PositionProblem problem);

// The same as a sentence of its own for the set-up editor, with what to change.
std::string SetupProblemText(PositionProblem problem);

}  // namespace loa::messages
