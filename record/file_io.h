#pragma once

#include <string>
#include <string_view>

// Whole-file reading and writing for the game files.
namespace loa::file_io {

enum class ReadStatus { kRead, kCannotOpen, kCannotRead };

struct FileText {
  ReadStatus status;
  std::string text;
};

// The whole content of the file, byte for byte.
FileText ReadWholeFile(const std::string& path);

// Writes the text to a new file beside the target and renames it over the target only
// once it is completely written and closed, so that a failure never leaves a damaged
// file behind: on failure the target is as it was and the temporary file is gone.
bool ReplaceFile(const std::string& path, std::string_view text);

}  // namespace loa::file_io
