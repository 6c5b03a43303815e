#pragma once

#include <optional>
#include <string>

namespace loa {

// What an analysis says of a position: its value for white, in hundredths of a logit of
// white's chance to win, and a comment (the best move, say).
struct PositionNote {
  std::optional<int> whiteValue;
  std::string comment;

  bool operator==(const PositionNote&) const = default;
};

}  // namespace loa
