#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Whole-file reading and writing for the game files.
namespace loa::file_io {

// Far above any real game (one of 100,000 moves takes about 8 MB), low enough that a
// wrong file cannot exhaust the memory.
inline constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

enum class ReadStatus { kRead, kCannotOpen, kCannotRead, kNotRegular, kTooLarge, kNoMemory };

struct FileText {
  ReadStatus status;
  std::string text;
};

// The whole content of a regular file of at most kMaxFileBytes, byte for byte. Anything
// else (a folder, a FIFO, a device) is refused at once, without waiting for a writer.
FileText ReadWholeFile(const std::string& path);

// Writes the text to a new file beside the target and renames it over the target only
// once it is completely written and closed, so that a failure never leaves a damaged
// file behind: on failure the target is as it was and the temporary file is gone.
// A symbolic link is written through: the file it points to is replaced and the link
// stays. The new file keeps the permission bits of the one it replaces. The temporary
// file is named ".NAME.tmp-XXXXXX", so that one left by a killed save is recognisable.
bool ReplaceFile(const std::string& path, std::string_view text);

}  // namespace loa::file_io
