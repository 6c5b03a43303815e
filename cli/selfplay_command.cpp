#include "cli/commands.h"
#include "cli/options.h"

namespace loa::cli {

int RunSelfplay(std::span<const std::string_view>) { return UsageError("not built yet"); }

}  // namespace loa::cli
