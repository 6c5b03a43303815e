#pragma once

#include <memory>
#include <string>

namespace platform {

// The application object: exactly one exists while windows are shown.
class Application {
 public:
  // name is the caption of the application's message boxes.
  Application(int& argc, char** argv, const std::string& name);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  struct Impl;

 private:
  // Each backend's constructor keeps the name here for ApplicationName.
  static void RememberName(const std::string& name);

  std::unique_ptr<Impl> impl_;
};

// The name the application was made with: the caption of its message boxes.
const std::string& ApplicationName();

}  // namespace platform
