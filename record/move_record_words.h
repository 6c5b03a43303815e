#pragma once

#include <optional>
#include <string_view>

// The words of a move record as players print it: layout lines, move numbers, moves and
// results, with the comments and blanks between them passed over.
namespace loa::move_record_words {

enum class WordKind {
  Layout,        // a line "Layout: NAME", the first word of its line; the text is the name
  Number,        // "12.", before the move of the side that began
  Continuation,  // "12..." or "12…", before the other side's answer
  Result,        // "1-0", "0-1", "1/2-1/2", "½-½" or "*"
  Move,          // any other word, to be read as a move
  OpenComment,   // a '{' that no '}' closes; the text is "{"
};

struct Word {
  WordKind kind;
  std::string_view text;  // as written, a part of the record's text
  int line;               // counted from 1
  int number = 0;         // of a Number or Continuation
};

// The words of a text, one after the other. A word ends at a blank or at a '{'; a
// comment runs from '{' to the next '}', over lines if need be, and separates words as
// a blank does. A number may be written against its move, "12.b1-b3" being the number
// "12." and the move "b1-b3".
class Words {
 public:
  explicit Words(std::string_view text) : rest_(text) {}

  // The next word, nothing after the last. An OpenComment word is the last.
  std::optional<Word> Next();

 private:
  bool SkipBlanksAndComments();
  Word LayoutWord();
  Word TokenWord();

  std::string_view rest_;
  int line_ = 1;
  bool lineStart_ = true;  // nothing but blanks stands before rest_ on its line
  int commentLine_ = 0;    // where the comment that is not closed begins
};

}  // namespace loa::move_record_words
