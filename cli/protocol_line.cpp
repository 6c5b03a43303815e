#include "cli/protocol_line.h"

#include <algorithm>

#include "messages/printable.h"

namespace loa::cli {

LineRead ReadLine(std::istream& in, std::string& line, std::size_t maxBytes) {
  line.clear();
  std::streambuf* const buffer = in.rdbuf();
  bool readAny = false;
  bool tooLong = false;
  for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
    readAny = true;
    if (c == '\n') return tooLong ? LineRead::TooLong : LineRead::Line;
    if (line.size() < maxBytes) {
      line.push_back(static_cast<char>(c));
    } else {
      tooLong = true;
    }
  }
  in.setstate(std::ios::eofbit);
  if (!readAny) return LineRead::End;
  return tooLong ? LineRead::TooLong : LineRead::Line;
}

// The id is a number standing first on the line, as the session reads it.
std::string TooLongAnswer(std::string_view lineStart) {
  const auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 127; };
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  const auto first = std::find_if_not(lineStart.begin(), lineStart.end(), isSpace);
  const auto end = std::find_if(first, lineStart.end(), isSpace);
  const bool isId = end != lineStart.end() && std::all_of(first, end, isDigit);
  std::string answer = "?";
  if (isId) answer.append(first, end);
  return answer.append(" line too long\n\n");
}

std::string Quote(std::string_view text) {
  std::string quoted = "'";
  quoted.append(messages::Printable(text)).push_back('\'');
  return quoted;
}

}  // namespace loa::cli
