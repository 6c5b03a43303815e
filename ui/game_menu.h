#pragma once

#include <span>

#include "platform/menu.h"

namespace loa {

// The menu bar of the main window, with the check marks that match the settings at
// start. The new-game and "game style" items come from the tables of start layouts and
// play styles.
std::span<const platform::MenuEntry> GameMenu();

}  // namespace loa
