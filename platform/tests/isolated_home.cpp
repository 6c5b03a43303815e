#include "platform/tests/isolated_home.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "testing/temporary_folder.h"

namespace platform::tests {

namespace {

namespace fs = std::filesystem;

struct Variable {
  const char* name;
  const char* below;  // the folder it points to, below the home
};

#ifdef _WIN32
constexpr Variable kVariables[] = {
    {"USERPROFILE", ""}, {"APPDATA", "/AppData/Roaming"}, {"LOCALAPPDATA", "/AppData/Local"}};

// An empty value removes the variable.
int SetVariable(const char* variable, const char* value) {
  return ::_putenv_s(variable, value);
}
void UnsetVariable(const char* variable) {
  ::_putenv_s(variable, "");
}
#else
constexpr Variable kVariables[] = {{"HOME", ""},
                                   {"XDG_CONFIG_HOME", "/.config"},
                                   {"XDG_DATA_HOME", "/.local/share"},
                                   {"XDG_CACHE_HOME", "/.cache"},
                                   {"XDG_STATE_HOME", "/.local/state"}};

int SetVariable(const char* variable, const char* value) {
  return ::setenv(variable, value, 1);
}
void UnsetVariable(const char* variable) {
  ::unsetenv(variable);
}
#endif

void PointAt(const char* variable, const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || SetVariable(variable, folder.c_str()) != 0) std::abort();
}

// Names the folder of a test program's shared home to the processes it starts.
constexpr char kSharedHomeVariable[] = "LOA_TESTS_SHARED_HOME";

std::optional<std::string> InheritedHome() {
  const char* inherited = std::getenv(kSharedHomeVariable);
  std::error_code error;
  if (inherited == nullptr || !fs::is_directory(inherited, error)) return std::nullopt;
  return std::string(inherited);
}

}  // namespace

IsolatedHome::IsolatedHome(Sharing sharing) {
  if (sharing == Sharing::WithChildProcesses) {
    if (const std::optional<std::string> inherited = InheritedHome()) {
      // The variables came with the environment already pointing into it.
      path_ = *inherited;
      owned_ = false;
      return;
    }
  }
  path_ = loa::testing::MakeTemporaryFolder("loa-test-home-").generic_string();
  for (const Variable& variable : kVariables) {
    const char* value = std::getenv(variable.name);
    previous_.emplace_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    PointAt(variable.name, path_ + variable.below);
  }
  if (sharing == Sharing::WithChildProcesses) {
    if (SetVariable(kSharedHomeVariable, path_.c_str()) != 0) std::abort();
    shared_ = true;
  }
}

IsolatedHome::~IsolatedHome() {
  if (!owned_) return;
  for (std::size_t i = 0; i < previous_.size(); ++i) {
    if (previous_[i]) {
      SetVariable(kVariables[i].name, previous_[i]->c_str());
    } else {
      UnsetVariable(kVariables[i].name);
    }
  }
  if (shared_) UnsetVariable(kSharedHomeVariable);
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace platform::tests
