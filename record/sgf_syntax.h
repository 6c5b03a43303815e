#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "record/file_io.h"

// The syntax of the Smart Game Format (FF[4]), whatever the game: a collection of game
// trees, each a sequence of nodes followed by variations, each node a list of properties
// with one or more bracketed values.
namespace loa::sgf_syntax {

struct Property {
  std::string name;                 // the upper-case letters of the identifier
  std::vector<std::string> values;  // with the escapes resolved
};

using Node = std::vector<Property>;

struct MainLines {
  bool ok = false;
  int errorLine = 0;      // from 1, where the text stops being SGF
  std::string error;      // what is wrong there, as a phrase
  bool tooLarge = false;  // the text is SGF as far as read, but holds more than a game
  // The main line of each game tree of the collection, in order; each holds a node.
  std::vector<std::vector<Node>> trees;
};

// The most nodes that the main lines may hold together: as many as the positions of the
// largest game file, one per position.
inline constexpr std::size_t kMaxNodes = file_io::kMaxPositions;
// What the properties and values of the main lines may take in memory, counted as the
// reader stores them: twice the largest file, far more than a game of kMaxNodes moves
// takes, so that a file of nothing but empty properties cannot fill the memory.
inline constexpr std::size_t kMaxStoredBytes = 2 * file_io::kMaxFileBytes;

// Whether the nodes read are kept, or only counted against the limits, as a writer does
// that checks its text before it writes it.
enum class Keep { Nodes, Nothing };

// The main line of every game tree of the collection: the tree's own sequence, then at
// every branch the first variation's. The other variations are checked for syntax and
// left out. Nothing but white space may stand before the first game tree or between and
// after the trees. Main lines of more than kMaxNodes together, or whose properties take
// more than kMaxStoredBytes, are refused.
MainLines ReadMainLines(std::string_view text, Keep keep = Keep::Nodes);

// The first value of the node's property of that name, or null when it has none.
const std::string* FindValue(const Node& node, std::string_view name);

}  // namespace loa::sgf_syntax
