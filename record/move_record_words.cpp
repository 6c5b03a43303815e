#include "record/move_record_words.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "record/text_words.h"

namespace loa::move_record_words {

namespace {

using text_words::IsBlank;

constexpr std::string_view kLayoutKey = "layout:";
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
constexpr std::array<std::string_view, 5> kResults = {"1-0", "0-1", "1/2-1/2", "\xC2\xBD-\xC2\xBD",
                                                      "*"};
// More digits than any game has moves; a longer number is read as a move, and refused.
constexpr std::size_t kMostDigits = 9;

bool EndsWord(char c) {
  return IsBlank(c) || c == '{';
}

// "12." or "12..." or "12…" at the start of the word: the kind and the length of the
// number with its dots, nothing when the word does not begin with one.
std::optional<std::pair<WordKind, std::size_t>> NumberAt(std::string_view word) {
  std::size_t digits = 0;
  while (digits < word.size() && word[digits] >= '0' && word[digits] <= '9') ++digits;
  if (digits == 0 || digits > kMostDigits) return std::nullopt;
  const std::string_view dots = word.substr(digits);
  if (dots.starts_with("...")) return std::pair{WordKind::Continuation, digits + 3};
  if (dots.starts_with(kEllipsis))
    return std::pair{WordKind::Continuation, digits + kEllipsis.size()};
  if (dots.starts_with(".")) return std::pair{WordKind::Number, digits + 1};
  return std::nullopt;
}

int NumberOf(std::string_view digits) {
  int number = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') break;
    number = number * 10 + (c - '0');
  }
  return number;
}

bool IsResult(std::string_view word) {
  for (const std::string_view result : kResults) {
    if (word == result) return true;
  }
  return false;
}

}  // namespace

std::optional<Word> Words::Next() {
  if (!SkipBlanksAndComments()) return Word{WordKind::OpenComment, "{", commentLine_};
  if (rest_.empty()) return std::nullopt;
  if (lineStart_ && rest_.size() >= kLayoutKey.size() &&
      text_words::SameIgnoringCase(rest_.substr(0, kLayoutKey.size()), kLayoutKey)) {
    return LayoutWord();
  }
  lineStart_ = false;
  return TokenWord();
}

// False at a comment that is not closed, the rest of the text then passed over.
bool Words::SkipBlanksAndComments() {
  while (!rest_.empty()) {
    if (rest_.front() == '{') {
      const std::size_t close = rest_.find('}');
      commentLine_ = line_;
      const std::string_view comment = rest_.substr(0, close);
      for (const char c : comment) line_ += c == '\n' ? 1 : 0;
      rest_.remove_prefix(close == std::string_view::npos ? rest_.size() : close + 1);
      if (close == std::string_view::npos) return false;
      lineStart_ = false;
    } else if (IsBlank(rest_.front())) {
      if (rest_.front() == '\n') {
        ++line_;
        lineStart_ = true;
      }
      rest_.remove_prefix(1);
    } else {
      return true;
    }
  }
  return true;
}

Word Words::LayoutWord() {
  const std::size_t end = std::min(rest_.find('\n'), rest_.size());
  const std::string_view name =
      text_words::Trimmed(rest_.substr(kLayoutKey.size(), end - kLayoutKey.size()));
  rest_.remove_prefix(end);
  return Word{WordKind::Layout, name, line_};
}

Word Words::TokenWord() {
  std::size_t end = 0;
  while (end < rest_.size() && !EndsWord(rest_[end])) ++end;
  const std::string_view word = rest_.substr(0, end);
  if (const auto number = NumberAt(word)) {
    rest_.remove_prefix(number->second);
    return Word{number->first, word.substr(0, number->second), line_, NumberOf(word)};
  }
  rest_.remove_prefix(end);
  return Word{IsResult(word) ? WordKind::Result : WordKind::Move, word, line_};
}

}  // namespace loa::move_record_words
