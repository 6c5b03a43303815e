#pragma once

#include <string>
#include <vector>

#include "engine/position.h"
#include "record/history.h"

namespace loa {

// Why a game file gave no positions.
enum class GameFileProblem {
  None,
  CannotOpen,
  CannotRead,
  NotRegular,  // a folder, a FIFO, a device
  TooLarge,    // more than file_io::kMaxFileBytes
  NoMemory,
  BadRowCharacter,  // a board row holds a character other than '0', '1', '2'
  TooManyPieces,    // eight rows hold more than 16 pieces of one colour
};

// The positions of a game file, in file order. A file is refused whole when one of its
// board rows or positions is bad; problemAt then names it, counting from 1. Only a
// regular file of at most file_io::kMaxFileBytes is read; anything else, and a lack of
// memory for reading it, is reported at once.
struct GameFileContents {
  GameFileProblem problem = GameFileProblem::None;
  int problemAt = 0;
  std::vector<Layout> layouts;

  bool ok() const { return problem == GameFileProblem::None; }
};

GameFileContents ReadGameFile(const std::string& path);

// Writes the whole history, from its first node to its last, to the file at path. The
// file is written beside the target under a temporary name and renamed over it only
// when everything was written, so a failed save leaves the old file as it was.
bool SaveGameToFile(const std::string& path, const History& history);

}  // namespace loa
