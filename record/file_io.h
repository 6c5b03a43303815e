#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

// Whole-file reading and writing for the game files.
namespace loa::file_io {

// Far above any real game (one of 100,000 moves takes about 8 MB), low enough that a
// wrong file cannot exhaust the memory.
inline constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

// A position takes at least 72 bytes in a game file of the program's own (eight rows of
// eight characters, each followed by a separator), so no file within the cap holds more
// than this many. The SGF reader holds its files to the same number: it can write a
// position in 6 bytes, and unbounded, a file within the cap would fill the memory.
inline constexpr std::size_t kMaxPositions = kMaxFileBytes / 72;

enum class ReadStatus { Read, CannotOpen, CannotRead, NotRegular, TooLarge, NoMemory };

struct FileText {
  ReadStatus status;
  std::string text;
  // For a file that cannot be opened or read, what the system said of the error, in its
  // own words ("No such file or directory"), as a failed save carries it; empty where it
  // said nothing.
  std::string cause = {};
};

// The whole content of a regular file of at most kMaxFileBytes, byte for byte. Anything
// else (a folder, a FIFO, a device) is refused at once, without waiting for a writer.
FileText ReadWholeFile(const std::string& path);

enum class SaveStatus {
  Saved,
  SavedAsNewOwner,  // saved, but the replaced file's owner or group could not be kept
  NotRegular,       // the target is a folder, a FIFO, a device: it is never replaced
  ReadOnly,         // the target has no write permission, or none for this user
  Failed,           // no folder, no room, no permission in the folder, a loop of links
};

struct SaveResult {
  SaveStatus status;
  // For a failed save, what the system said of the error, in its own words ("No space
  // left on device"); empty where it said nothing.
  std::string cause = {};
  // True when the file now holds the text.
  explicit operator bool() const {
    return status == SaveStatus::Saved || status == SaveStatus::SavedAsNewOwner;
  }
};

// Writes the text to a new file beside the target and renames it over the target only
// once it is completely written and closed, so that a failure never leaves a damaged
// file behind: on failure the target is as it was and the temporary file is gone.
// A symbolic link is written through: the file it points to is replaced and the link
// stays. Only a regular file is replaced, and only one that may be written; the new
// file keeps the permission bits of the one it replaces, and its owner and group where
// this user may give them. Where the system allows, the new file has no name until it
// is complete, so a save that is killed leaves nothing behind; elsewhere it is written
// under a short name of its own (kTemporaryPrefix), and what a killed save left is
// removed by a later save to the same folder.
SaveResult ReplaceFile(const std::string& path, std::string_view text);

// The name of a file that a save is writing: this prefix, then six random letters or
// digits. Short, it fits beside a target of any name that the folder allows.
inline constexpr std::string_view kTemporaryPrefix = ".loa-save-";
inline constexpr std::size_t kTemporaryLetters = 6;

// A temporary file that has not changed for this long belongs to no save still running.
inline constexpr std::chrono::seconds kLeftoverAge{60};

// True for the name of a temporary file of a save: kTemporaryPrefix and its letters, or
// the ".NAME.tmp-XXXXXX" that earlier versions of the program wrote for a NAME ending in
// ".loa" or ".sgf".
bool IsTemporaryName(std::string_view name);

// A new name for a temporary file: kTemporaryPrefix and random letters and digits.
std::string NewTemporaryName();

}  // namespace loa::file_io
