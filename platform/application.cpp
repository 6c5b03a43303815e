#include "platform/application.h"

namespace platform {

namespace {

std::string& StoredName() {
  static std::string name;
  return name;
}

}  // namespace

void Application::RememberName(const std::string& name) {
  StoredName() = name;
}

const std::string& ApplicationName() {
  return StoredName();
}

}  // namespace platform
