#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::tests {

// For the life of the object, HOME and the XDG folders of configuration, data, cache and
// state (on Windows USERPROFILE, APPDATA and LOCALAPPDATA) point into a fresh temporary
// folder; afterwards they point where they did, and the folder is removed. Qt keeps
// settings of its own there (the file dialog's history in QtProject.conf), so tests that
// show dialogs never write the user's configuration. Made before the application object.
//
// A test program's own home is shared with the processes it starts: a death test runs in a
// fresh copy of the program, which may end with _Exit and so never remove a folder of its
// own; it finds the parent's folder named in the environment and uses that one instead.
class IsolatedHome {
 public:
  enum class Sharing { Own, WithChildProcesses };

  explicit IsolatedHome(Sharing sharing = Sharing::Own);
  ~IsolatedHome();
  IsolatedHome(const IsolatedHome&) = delete;
  IsolatedHome& operator=(const IsolatedHome&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  bool owned_ = true;
  bool shared_ = false;
  std::vector<std::optional<std::string>> previous_;
};

}  // namespace platform::tests
