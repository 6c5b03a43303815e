#pragma once

#include <memory>

#include "platform/application.h"

namespace loa {

inline constexpr const char* kApplicationName = "Lines Of Action";

// The application: it runs the main window modally, and the program ends with it.
class CGameApp {
 public:
  CGameApp();
  ~CGameApp();

  // Starts the platform's application and runs InitInstance; the exit status.
  int Run(int& argc, char** argv);

 private:
  bool InitInstance();

  std::unique_ptr<platform::Application> application_;
};

}  // namespace loa
