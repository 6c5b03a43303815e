#include "platform/application.h"

#include <windows.h>
// The headers of the controls and dialogs need the definitions of <windows.h>.
#include <commctrl.h>

namespace platform {

namespace {

std::string& StoredName() {
  static std::string name;
  return name;
}

}  // namespace

// The progress bar is a common control, whose window class exists only once the
// library has been asked for it.
struct Application::Impl {
  Impl() {
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
  }
};

Application::Application(int&, char**, const std::string& name) : impl_(std::make_unique<Impl>()) {
  StoredName() = name;
}

Application::~Application() = default;

const std::string& ApplicationName() {
  return StoredName();
}

}  // namespace platform
