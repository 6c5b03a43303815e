#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace loa::cli {

// Far longer than any command of the engine protocol, file names included.
inline constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

enum class LineRead { Line, TooLong, End };

// The next line of the input, without its line break, in line; the last line of an input
// may lack the break. A line longer than maxBytes is read to its end but not kept: line
// then holds its first maxBytes bytes only, so that no input can make the reader hold
// more than that.
LineRead ReadLine(std::istream& in, std::string& line, std::size_t maxBytes = kMaxLineBytes);

// The answer to a line that was too long, with the id that began it, if any.
std::string TooLongAnswer(std::string_view lineStart);

// A word of the input as an answer quotes it: in single quotes, as printable text, so that
// no word can end the answer early or act on the terminal.
std::string Quote(std::string_view text);

// The words (strings or views) one after another, the separator between each two.
template <typename Words>
std::string Joined(const Words& words, char separator) {
  std::string text;
  for (const auto& word : words) {
    if (!text.empty()) text += separator;
    text += word;
  }
  return text;
}

}  // namespace loa::cli
