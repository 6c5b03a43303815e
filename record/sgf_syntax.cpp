#include "record/sgf_syntax.h"

#include <algorithm>
#include <cstddef>

namespace loa::sgf_syntax {

namespace {

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsUpper(char c) {
  return c >= 'A' && c <= 'Z';
}

bool IsLetter(char c) {
  return IsUpper(c) || (c >= 'a' && c <= 'z');
}

// What the reader knows of each game tree that is open around the current place.
struct OpenTree {
  bool hasNodes = false;
  bool hasVariations = false;
};

// Reads the whole text in one pass without recursion, so that deeply nested variations
// cannot exhaust the stack. A tree's main line is the chain of first variations: it stays
// open until the tree that holds its deepest node closes.
class Reader {
 public:
  Reader(std::string_view text, Keep keep) : text_(text), keep_(keep == Keep::Nodes) {}

  MainLines Read() {
    result_.ok = ReadTrees();
    return std::move(result_);
  }

 private:
  bool ReadTrees() {
    SkipWhiteSpace();
    if (AtEnd() || Peek() != '(') return Failed("no game tree begins here");
    for (; !AtEnd(); SkipWhiteSpace()) {
      if (!ReadToken()) return false;
    }
    return open_.empty() || Failed("a game tree is not closed");
  }

  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return text_[at_]; }

  void SkipWhiteSpace() {
    while (!AtEnd() && IsWhiteSpace(Peek())) ++at_;
  }

  bool Failed(std::string error) { return Failed(std::move(error), at_); }

  bool Failed(std::string error, std::size_t where) {
    const auto before = text_.substr(0, std::min(where, text_.size()));
    result_ = MainLines{};
    result_.errorLine = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    result_.error = std::move(error);
    return false;
  }

  bool TooLarge(std::string error) {
    Failed(std::move(error));
    result_.tooLarge = true;
    return false;
  }

  bool OnMainLine() const { return mainLineOpen_ && open_.size() == mainDepth_; }

  bool ReadToken() {
    switch (Peek()) {
      case '(':
        return BeginTree();
      case ')':
        return EndTree();
      case ';':
        return ReadNode();
      default:
        return Failed(std::string("unexpected character '") + Peek() + "'");
    }
  }

  bool BeginTree() {
    if (!open_.empty()) {
      if (!open_.back().hasNodes) return Failed("a game tree must begin with a node");
      open_.back().hasVariations = true;
    }
    if (open_.empty()) {
      mainLineOpen_ = true;
      mainDepth_ = 0;
      if (keep_) result_.trees.emplace_back();
    }
    open_.push_back({});
    if (mainLineOpen_ && open_.size() == mainDepth_ + 1) mainDepth_ = open_.size();
    ++at_;
    return true;
  }

  bool EndTree() {
    if (open_.empty()) return Failed("')' closes no game tree");
    if (!open_.back().hasNodes) return Failed("a game tree holds no node");
    if (OnMainLine()) mainLineOpen_ = false;
    open_.pop_back();
    ++at_;
    return true;
  }

  bool ReadNode() {
    if (open_.empty()) return Failed("a node stands outside every game tree");
    if (open_.back().hasVariations) return Failed("a node follows the variations of its tree");
    open_.back().hasNodes = true;
    ++at_;
    const bool kept = OnMainLine();
    if (kept && keptNodes_ == kMaxNodes) {
      return TooLarge("the main line holds more than " + std::to_string(kMaxNodes) + " nodes");
    }
    if (kept && !Store(sizeof(Node))) return false;
    if (kept) ++keptNodes_;
    Node node;
    while (true) {
      SkipWhiteSpace();
      if (AtEnd() || !IsLetter(Peek())) break;
      Property property;
      if (!ReadProperty(property, kept)) return false;
      node.push_back(std::move(property));
    }
    if (kept && keep_) result_.trees.back().push_back(std::move(node));
    return true;
  }

  // Counts what a kept node or property takes in memory, and refuses the file when the
  // main line would take more than any game's.
  bool Store(std::size_t bytes) {
    storedBytes_ += bytes;
    if (storedBytes_ <= kMaxStoredBytes) return true;
    return TooLarge("the properties of the main line take more than " +
                    std::to_string(kMaxStoredBytes >> 20) + " MB");
  }

  // Lower-case letters in identifiers are what older versions of the format allowed
  // beside the upper-case ones ("AddBlack" for "AB"); they carry no meaning.
  bool ReadProperty(Property& property, bool kept) {
    while (!AtEnd() && IsLetter(Peek())) {
      if (IsUpper(Peek())) property.name += Peek();
      ++at_;
    }
    if (kept && !Store(sizeof(Property) + property.name.size())) return false;
    SkipWhiteSpace();
    if (AtEnd() || Peek() != '[') return Failed("the property " + property.name + " has no value");
    while (!AtEnd() && Peek() == '[') {
      std::string value;
      if (!ReadValue(value)) return false;
      if (kept && !Store(sizeof(std::string) + value.size())) return false;
      property.values.push_back(std::move(value));
      SkipWhiteSpace();
    }
    return true;
  }

  // A backslash keeps the next character as it is, except a line break, which it removes.
  // A line break of CR LF, as Windows ends lines, is kept as the LF of other systems.
  bool ReadValue(std::string& value) {
    const std::size_t start = at_++;
    while (!AtEnd() && Peek() != ']') {
      if (Peek() == '\\' && at_ + 1 < text_.size()) {
        AppendEscaped(value);
      } else if (Peek() == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') {
        ++at_;
      } else {
        value += text_[at_++];
      }
    }
    if (AtEnd()) return Failed("a property value is not terminated by ']'", start);
    ++at_;
    return true;
  }

  void AppendEscaped(std::string& value) {
    ++at_;
    const char escaped = text_[at_++];
    if (escaped == '\r' && !AtEnd() && Peek() == '\n') ++at_;
    if (escaped != '\n' && escaped != '\r') value += escaped;
  }

  std::string_view text_;
  bool keep_;
  std::size_t at_ = 0;
  std::vector<OpenTree> open_;
  bool mainLineOpen_ = true;
  std::size_t mainDepth_ = 0;
  MainLines result_;
  std::size_t keptNodes_ = 0;
  std::size_t storedBytes_ = 0;
};

}  // namespace

MainLines ReadMainLines(std::string_view text, Keep keep) {
  return Reader(text, keep).Read();
}

const std::string* FindValue(const Node& node, std::string_view name) {
  for (const Property& property : node) {
    if (property.name == name) return &property.values.front();
  }
  return nullptr;
}

}  // namespace loa::sgf_syntax
