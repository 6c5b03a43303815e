#include "record/system_names.h"

#include <algorithm>

namespace loa::system_names {

std::filesystem::path PathOf(const std::string& path) {
  return std::filesystem::path(path);
}

std::string TextOf(const std::filesystem::path& path) {
  return path.native();
}

std::optional<std::vector<std::string>> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

}  // namespace loa::system_names
