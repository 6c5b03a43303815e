#pragma once

#include <string>

#include "platform/menu.h"

namespace platform {

// The shortcut as menus show it after a tab and the program names it, in portable text
// such as "Ctrl+N"; empty for none. Redo is the key of the desktops' guidelines,
// Ctrl+Shift+Z.
std::string ShortcutText(const Shortcut& shortcut);

}  // namespace platform
