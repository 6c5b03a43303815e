#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::tests {

// For the life of the object, HOME and the XDG folders of configuration, data, cache and
// state point into a fresh temporary folder; afterwards they point where they did, and
// the folder is removed. Qt keeps
// settings of its own there (the file dialog's history in QtProject.conf), so tests that
// show dialogs never write the user's configuration. Made before the application object.
class IsolatedHome {
 public:
  IsolatedHome();
  ~IsolatedHome();
  IsolatedHome(const IsolatedHome&) = delete;
  IsolatedHome& operator=(const IsolatedHome&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::vector<std::optional<std::string>> previous_;
};

}  // namespace platform::tests
