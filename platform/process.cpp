#include "platform/process.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

// Ending at once skips the destructors of static objects: the window system's library
// cannot be torn down from under windows that are still open.
void ExitProcess(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace platform
