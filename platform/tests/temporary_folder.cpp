#include "platform/tests/temporary_folder.h"

#include <cstdlib>
#include <random>
#include <string>
#include <system_error>

namespace platform::tests {

// Making the folder is what reserves the name: a name that another process took in the
// meantime fails to be made and the next one is tried.
std::filesystem::path MakeTemporaryFolder(const std::string& prefix) {
  std::error_code error;
  const std::filesystem::path parent = std::filesystem::temp_directory_path(error);
  if (error) std::abort();
  std::random_device seed;
  std::mt19937_64 names(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path folder = parent / (prefix + std::to_string(names() % 1000000000));
    if (std::filesystem::create_directory(folder, error)) return folder;
  }
  std::abort();
}

}  // namespace platform::tests
