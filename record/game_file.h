#pragma once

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
// A file is refused whole when a board row holds a character other than '0', '1', '2',
// or when eight rows hold more than 16 pieces of one colour. Only a regular file of at
// most file_io::kMaxFileBytes is read; anything else, and a lack of memory for reading
// it, is reported without waiting and without touching the game.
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
// whose position becomes the current one. A file that cannot be read, or that is
// refused, changes nothing. When memory runs out part way, the positions recorded so far
// stay, the rest of the load still happens and the result is a failure.
FileResult LoadGameFromFile(const std::string& path);

}  // namespace loa
