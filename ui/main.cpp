#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/application.h"
#include "ui/game_window.h"

// The program is its window: it ends when the window does. A file named on the command
// line (as the desktop passes one it opens with the program) is loaded at the start, its
// game shown where it stands.
int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--version") {
    std::cout << "lines-of-action " LOA_VERSION "\n";
    return std::cout.flush() ? 0 : 1;
  }
  platform::Application application(argc, argv, loa::kApplicationName);
  std::optional<std::string> startFile;
  if (argc > 1) startFile = argv[1];
  loa::GameWindow window(startFile);
  window.Run();
  return 0;
}
