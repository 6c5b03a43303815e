#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/game_window.h"

namespace loa {

// What the program's arguments ask of the window: "--view player" first for the
// player's view, then the file to open, if any.
struct StartOptions {
  WindowView view = WindowView::Specified;
  std::optional<std::string> file;
};

StartOptions StartOptionsOf(const std::vector<std::string>& arguments);

}  // namespace loa
