#pragma once

#include <optional>
#include <string_view>

namespace loa {

// Where the collection that comes with the program is kept in the source tree.
inline constexpr std::string_view kInstalledPuzzlesPath = "res/puzzles/puzzles.sgf";

// The text of the puzzle collection that comes with the program, compiled into it as its
// pictures are, so that it goes wherever the program is installed; nothing for a program
// built without one.
std::optional<std::string_view> InstalledPuzzleText();

}  // namespace loa
