#include "messages/file_messages.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "ui/game_window.h"

namespace loa {

namespace {

// Both dialogs propose the same name and extension and offer the same filters, SGF and
// move records after the program's own two (a game file goes by its name's extension);
// the Open dialog also returns the name of a file that does not exist.
platform::FileDialogRequest GameFileDialog(platform::FileDialogKind kind) {
  platform::FileDialogRequest request;
  request.kind = kind;
  request.defaultExtension = "loa";
  request.initialName = "document1.loa";
  request.filters = {{"Lines Of Actions (*.loa)", "*.loa"},
                     {"All Files (*.*)", "*.*"},
                     {"SGF games (*.sgf)", "*.sgf"},
                     {"Move records (*.txt)", "*.txt"}};
  request.askBeforeOverwrite = true;
  request.fileMustExist = false;
  return request;
}

}  // namespace

void GameWindow::SaveGame() {
  const auto path = platform::ShowFileDialog(GameFileDialog(platform::FileDialogKind::SaveAs));
  if (!path) return;
  const std::string problem = messages::SaveProblem(*path, game_.Save(*path, AnalysisNotes()));
  if (!problem.empty()) platform::ShowApplicationMessage(problem);
}

void GameWindow::LoadGame() {
  const auto path = platform::ShowFileDialog(GameFileDialog(platform::FileDialogKind::Open));
  if (path) LoadGameFile(*path);
}

// A file that cannot be read or is refused changes nothing; one that ran out of memory
// part way leaves the positions loaded so far.
void GameWindow::LoadGameFile(const std::string& path, Game::Shown shown) {
  const LoadResult result = game_.Load(path, shown);
  if (!result.contents.ok()) {
    platform::ShowApplicationMessage(messages::ReadProblem(path, result.contents));
    return;
  }
  selection_.Clear();
  if (result.outOfMemory) {
    platform::ShowApplicationMessage(messages::OutOfMemoryWhileLoading(path));
    return;
  }
  RepaintBoard();
}

}  // namespace loa
