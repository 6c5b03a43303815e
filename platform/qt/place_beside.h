#pragma once

#include <QWidget>

namespace platform::qt {

// Shows a window that belongs to the dialog's window and places it beside that window,
// made no larger than the screen's available area. The frame's margins are known once it
// shows, so it is shown first and placed with them.
void ShowBeside(QWidget& frame, QWidget& window);

}  // namespace platform::qt
