#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "record/game_file.h"
#include "ui/game_dlg.h"

namespace loa {

namespace {

// Both dialogs propose the same name and extension and offer the same two filters;
// the Open dialog also returns the name of a file that does not exist.
platform::FileDialogRequest GameFileDialog(platform::FileDialogKind kind) {
  platform::FileDialogRequest request;
  request.kind = kind;
  request.defaultExtension = "loa";
  request.initialName = "document1.loa";
  request.filters = {{"Lines Of Actions (*.loa)", "*.loa"}, {"All Files (*.*)", "*.*"}};
  request.askBeforeOverwrite = true;
  request.fileMustExist = false;
  return request;
}

}  // namespace

void CGameDlg::SaveGame() {
  const auto path = platform::ShowFileDialog(GameFileDialog(platform::FileDialogKind::SaveAs));
  if (!path) return;
  const FileResult result = SaveGameToFile(*path);
  if (!result.ok) platform::ShowApplicationMessage(result.message);
}

void CGameDlg::LoadGame() {
  const auto path = platform::ShowFileDialog(GameFileDialog(platform::FileDialogKind::Open));
  if (!path) return;
  const FileResult result = LoadGameFromFile(*path);
  if (result.ok) {
    RepaintBoard();
  } else {
    platform::ShowApplicationMessage(result.message);
  }
}

}  // namespace loa
