#pragma once

#ifdef _WIN32
#include <windows.h>
#endif

namespace loa::cli {

// loa-cli writes UTF-8. A Windows console would show those bytes in its own code page:
// while this object lives it takes them as UTF-8, and then it gets its own back. Output
// to a file or a pipe, and on other systems, is bytes as they are.
class Utf8Console {
 public:
#ifdef _WIN32
  Utf8Console() : previous_(GetConsoleOutputCP()) {
    if (previous_ != 0) SetConsoleOutputCP(CP_UTF8);
  }
  ~Utf8Console() {
    if (previous_ != 0) SetConsoleOutputCP(previous_);
  }

 private:
  UINT previous_;
#endif
};

}  // namespace loa::cli
