#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/position.h"

namespace loa {

// The outcome of saving or loading: on failure, message says what went wrong in a
// sentence that names the file, ready to be shown to the user.
struct FileResult {
  bool ok;
  std::string message;
};

// The positions of a game file, in file order, without touching the game or its history.
struct GameFileContents {
  bool ok;
  std::string message;
  std::vector<Layout> layouts;
};

GameFileContents ReadGameFile(const std::string& path);

// Writes the whole history, from its first node to its last, to the file at path. The
// file is written beside the target under a temporary name and renamed over it only
// when everything was written, so a failed save leaves the old file as it was.
FileResult SaveGameToFile(const std::string& path);

// Reads every complete position of the file, records them behind the cursor, resets the
// turn state (white to move, nothing selected) and moves the cursor to the first node,
// whose position becomes the current one. A file that cannot be read, or that holds a
// position no board can hold, changes nothing.
FileResult LoadGameFromFile(const std::string& path);

}  // namespace loa
