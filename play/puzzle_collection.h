#pragma once

#include <string>
#include <vector>

#include "play/puzzle_session.h"
#include "record/game_file.h"

namespace loa {

// A puzzle collection as it was read: the file's contents, with their problem if any, and
// the puzzles found in them. The program's own collection is missing from a build made
// without it.
struct PuzzleCollection {
  bool missing = false;
  GameFileContents contents;
  std::vector<Puzzle> puzzles;

  bool ok() const { return !missing && contents.ok() && !puzzles.empty(); }
};

// The collection that comes with the program (play/installed_puzzles.h).
PuzzleCollection LoadInstalledPuzzles();

// A collection in an SGF file, read as Load Game reads one.
PuzzleCollection LoadPuzzleFile(const std::string& path);

}  // namespace loa
