#pragma once

#include <string>
#include <string_view>
#include <vector>

// The syntax of the Smart Game Format (FF[4]), whatever the game: a collection of game
// trees, each a sequence of nodes followed by variations, each node a list of properties
// with one or more bracketed values.
namespace loa::sgf_syntax {

struct Property {
  std::string name;                 // the upper-case letters of the identifier
  std::vector<std::string> values;  // with the escapes resolved
};

using Node = std::vector<Property>;

struct MainLine {
  bool ok = false;
  int errorLine = 0;  // from 1, where the text stops being SGF
  std::string error;  // what is wrong there, as a phrase
  std::vector<Node> nodes;
};

// The nodes of the first game tree's main line: its own sequence, then at every branch
// the first variation's. The other variations and any further game trees of the
// collection are checked for syntax and left out. Nothing but white space may stand
// before the first game tree or between and after the trees.
MainLine ReadMainLine(std::string_view text);

// The first value of the node's property of that name, or null when it has none.
const std::string* FindValue(const Node& node, std::string_view name);

}  // namespace loa::sgf_syntax
