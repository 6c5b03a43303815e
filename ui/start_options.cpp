/*
 * Reads the arguments by position: the view pair counts only in front, and whatever follows the
 * file is ignored.
 */
#include "ui/start_options.h"

namespace loa {

StartOptions StartOptionsOf(const std::vector<std::string>& arguments) {
  StartOptions options;
  std::size_t next = 0;
  if (arguments.size() >= 2 && arguments[0] == "--view" && arguments[1] == "player") {
    options.view = WindowView::Player;
    next = 2;
  }
  if (next < arguments.size()) options.file = arguments[next];
  return options;
}

}  // namespace loa
