#include "messages/file_messages.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "ui/game_window.h"

namespace loa {

namespace {

// Both dialogs add the same extension and offer the program's own two filters, then SGF
// and move records (a game file goes by its name's extension). The Open dialog shows
// every kind of game at first and proposes no name, as a file to open is one that
// exists; it also returns the name of a file that does not exist.
platform::FileDialogRequest GameFileDialog(platform::FileDialogKind kind) {
  const bool open = kind == platform::FileDialogKind::Open;
  platform::FileDialogRequest request;
  request.kind = kind;
  request.defaultExtension = "loa";
  request.initialName = open ? "" : "document1.loa";
  request.filters = {{"Lines Of Actions (*.loa)", "*.loa"},
                     {"All Files (*.*)", "*.*"},
                     {"SGF games (*.sgf)", "*.sgf"},
                     {"Move records (*.txt)", "*.txt"}};
  if (open) request.filters.insert(request.filters.begin(), {"All games", "*.loa;*.sgf;*.txt"});
  request.askBeforeOverwrite = true;
  request.fileMustExist = false;
  return request;
}

}  // namespace

void GameWindow::SaveGame() {
  const auto path = platform::ShowFileDialog(GameFileDialog(platform::FileDialogKind::SaveAs));
  if (!path) return;
  const GameSaveResult saved = game_.Save(*path, AnalysisNotes());
  const std::string problem = messages::SaveProblem(*path, saved);
  if (!problem.empty()) platform::ShowApplicationMessage(problem);
  if (saved) ShowFile(*path);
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
  ShowFile(path);
  if (result.outOfMemory) {
    platform::ShowApplicationMessage(messages::OutOfMemoryWhileLoading(path));
    return;
  }
  RepaintBoard();
}

}  // namespace loa
