#include "platform/application.h"
#include "ui/game_window.h"

// The program is its window: it ends when the window does.
int main(int argc, char** argv) {
  platform::Application application(argc, argv, loa::kApplicationName);
  loa::GameWindow window;
  window.DoModal();
  return 0;
}
