#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/position.h"

namespace loa::cli {

inline constexpr int kFileError = 1;

// The positions of a game file, or nothing after the reason was printed on standard
// error.
std::optional<std::vector<Layout>> ReadPositionsOrReport(const std::string& path);

}  // namespace loa::cli
