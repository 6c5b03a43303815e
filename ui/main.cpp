#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "messages/file_messages.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "record/system_names.h"
#include "ui/game_window.h"
#include "ui/start_options.h"

// The program is its window: it ends when the window does. A file named on the command
// line (as the desktop passes one it opens with the program) is loaded at the start, its
// game shown where it stands; "--view player" before it opens the player's view.
int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--version") {
    std::cout << "lines-of-action " LOA_VERSION "\n";
    return std::cout.flush() ? 0 : 1;
  }
  platform::Application application(argc, argv, loa::kApplicationName);
  const std::optional<std::vector<std::string>> arguments =
      loa::system_names::ProgramArguments(argc, argv);
  if (!arguments) platform::ShowApplicationMessage(loa::messages::UnreadableArgument());
  const loa::StartOptions options =
      loa::StartOptionsOf(arguments ? *arguments : std::vector<std::string>{});
  loa::GameWindow window(options.file, options.view);
  window.Run();
  return 0;
}
