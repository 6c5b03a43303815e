#pragma once

#include <string>
#include <string_view>

#include "record/file_io.h"

// Text files as the system writes them.
namespace loa::file_io {

// The end of a line in the system's text files, as its C library writes them in text
// mode: CR LF on Windows, LF elsewhere. Every reader of the program reads both.
#ifdef _WIN32
inline constexpr std::string_view kSystemLineEnd = "\r\n";
#else
inline constexpr std::string_view kSystemLineEnd = "\n";
#endif

// The text with each line break that is an LF alone (not after a CR) written as the
// line end given.
std::string WithLineEnds(std::string_view text, std::string_view lineEnd);

// ReplaceFile for a text whose lines end in LF: the file's lines end as the system's
// text files end theirs.
SaveResult ReplaceTextFile(const std::string& path, std::string_view text);

}  // namespace loa::file_io
