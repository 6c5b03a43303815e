#include "platform/file_dialog.h"

#include <utility>

#include "platform/replaceable.h"

namespace platform {

namespace {

FileDialogHandler& CurrentHandler() {
  return ReplaceableSlot<FileDialogHandler>(AskUserInFileDialog);
}

}  // namespace

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
  return Replace<FileDialogHandler>(CurrentHandler(), std::move(handler), AskUserInFileDialog);
}

std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) {
  return CurrentHandler()(request);
}

}  // namespace platform
