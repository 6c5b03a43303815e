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

// The last position of a game file, where a game played on from a file starts; nothing
// after the reason was printed, also when the file holds no complete position.
std::optional<Layout> ReadLastPositionOrReport(const std::string& path);

}  // namespace loa::cli
