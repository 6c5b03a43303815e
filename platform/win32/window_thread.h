#pragma once

#include <windows.h>

namespace platform::win32 {

// Makes the calling thread the window's thread, to which calls made on other threads
// are sent (RunOnWindowThread). The application object does this on the thread that
// makes it, before any window exists.
void TakeWindowThread();

// Translates and dispatches a message of the window's thread, with the menu shortcuts
// of the dialog that it is meant for. Every message loop of the backend goes through it.
void DispatchThreadMessage(MSG& message);

}  // namespace platform::win32
