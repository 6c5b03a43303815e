// The main window's File, "Puzzles".
#include <memory>
#include <string>

#include "messages/puzzle_messages.h"
#include "platform/message_box.h"
#include "play/puzzle_collection.h"
#include "ui/game_window.h"
#include "ui/puzzle_window.h"

namespace loa {

// The puzzle window runs modally in front of the game, which waits as it was.
void GameWindow::OpenPuzzles() {
  PuzzleCollection collection = LoadInstalledPuzzles();
  const std::string problem = messages::PuzzleCollectionProblem({}, collection);
  if (!problem.empty()) {
    platform::ShowApplicationMessage(problem);
    return;
  }
  puzzles_ = std::make_unique<PuzzleWindow>(std::move(collection.puzzles));
  puzzles_->Run();
  puzzles_.reset();
}

}  // namespace loa
