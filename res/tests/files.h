#pragma once

#include <filesystem>
#include <string>

namespace loa::testing {

// A new empty folder under the system's temporary folder, its name beginning with the
// prefix; empty when none could be made.
std::filesystem::path MakeTemporaryFolder(const std::string& prefix);

// The whole file, byte for byte; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace loa::testing
