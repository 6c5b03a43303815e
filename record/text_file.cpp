#include "record/text_file.h"

namespace loa::file_io {

std::string WithLineEnds(std::string_view text, std::string_view lineEnd) {
  std::string written;
  written.reserve(text.size() + text.size() / 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool lone = text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
    if (lone) {
      written += lineEnd;
    } else {
      written += text[i];
    }
  }
  return written;
}

SaveResult ReplaceTextFile(const std::string& path, std::string_view text) {
  if (kSystemLineEnd == "\n") return ReplaceFile(path, text);
  return ReplaceFile(path, WithLineEnds(text, kSystemLineEnd));
}

}  // namespace loa::file_io
