#include "platform/application.h"

#include <windows.h>
// The headers of the controls and dialogs need the definitions of <windows.h>.
#include <commctrl.h>

#include "platform/win32/window_thread.h"

namespace platform {

// The progress bar and the list view are common controls, whose window classes exist
// only once the library has been asked for them. The thread that makes the application is the one
// of its windows.
struct Application::Impl {
  Impl() {
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                  ICC_PROGRESS_CLASS | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    win32::TakeWindowThread();
  }
};

Application::Application(int&, char**, const std::string& name) : impl_(std::make_unique<Impl>()) {
  RememberName(name);
}

Application::~Application() = default;

}  // namespace platform
