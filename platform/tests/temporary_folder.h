#pragma once

#include <filesystem>
#include <string>

namespace platform::tests {

// A new, empty folder in the system's temporary folder, its name beginning with the
// prefix; std::filesystem makes it on every system the tests run on. The caller
// removes it. Ends the process when no folder can be made: no test could go on.
std::filesystem::path MakeTemporaryFolder(const std::string& prefix);

}  // namespace platform::tests
