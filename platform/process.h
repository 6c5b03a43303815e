#pragma once

namespace platform {

// Ends the process at once with the status, without closing any window first.
[[noreturn]] void ExitProcess(int status);

}  // namespace platform
