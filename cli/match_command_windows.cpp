#include <iostream>

#include "cli/commands.h"
#include "cli/options.h"

namespace loa::cli {

// A match runs its engines as child processes through POSIX pipes, fork and exec, which
// the Windows build does not have yet: there the command says so and fails as a usage
// error does.
int RunMatch(std::span<const std::string_view>) {
  std::cerr << "loa-cli: match is not available on Windows yet\n";
  return kUsageError;
}

}  // namespace loa::cli
