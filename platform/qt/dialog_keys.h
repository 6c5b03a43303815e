#pragma once

#include <QKeyEvent>
#include <optional>

#include "platform/dialog.h"

namespace platform::qt {

// The program's name for a key press, for the dialog and for the windows beside it; none
// for keys it has no name for and for those held with Control or Alt.
std::optional<DialogKey> DialogKeyOf(const QKeyEvent& event);

}  // namespace platform::qt
