#include "platform/tests/isolated_home.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform::tests {

namespace {

namespace fs = std::filesystem;

struct Variable {
  const char* name;
  const char* below;  // the folder it points to, below the home
};

constexpr Variable kVariables[] = {{"HOME", ""},
                                   {"XDG_CONFIG_HOME", "/.config"},
                                   {"XDG_DATA_HOME", "/.local/share"},
                                   {"XDG_CACHE_HOME", "/.cache"},
                                   {"XDG_STATE_HOME", "/.local/state"}};

std::string MakeFolder() {
  std::error_code error;
  std::string name = (fs::temp_directory_path(error) / "loa-test-home-XXXXXX").string();
  if (error || ::mkdtemp(name.data()) == nullptr) std::abort();
  return name;
}

void PointAt(const char* variable, const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || ::setenv(variable, folder.c_str(), 1) != 0) std::abort();
}

}  // namespace

IsolatedHome::IsolatedHome() : path_(MakeFolder()) {
  for (const Variable& variable : kVariables) {
    const char* value = std::getenv(variable.name);
    previous_.emplace_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    PointAt(variable.name, path_ + variable.below);
  }
}

IsolatedHome::~IsolatedHome() {
  for (std::size_t i = 0; i < previous_.size(); ++i) {
    if (previous_[i]) {
      ::setenv(kVariables[i].name, previous_[i]->c_str(), 1);
    } else {
      ::unsetenv(kVariables[i].name);
    }
  }
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace platform::tests
