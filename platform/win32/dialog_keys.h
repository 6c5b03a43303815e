#pragma once

#include <windows.h>

#include <optional>

#include "platform/dialog.h"

namespace platform::win32 {

// The program's name for a pressed virtual key, for the dialog and for the windows beside
// it; none for keys it has no name for and for those held with Control or Alt.
std::optional<DialogKey> DialogKeyOf(WPARAM key);

}  // namespace platform::win32
