#include "platform/file_dialog.h"

#include <utility>

namespace platform {

namespace {

FileDialogHandler& CurrentHandler() {
  static FileDialogHandler handler = AskUserInFileDialog;
  return handler;
}

}  // namespace

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
  return std::exchange(CurrentHandler(), std::move(handler));
}

std::string ShownFilterName(const FileFilter& filter) {
  const std::string suffix = "(" + filter.pattern + ")";
  if (filter.description.ends_with(suffix)) return filter.description;
  return filter.description + " " + suffix;
}

std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) {
  return CurrentHandler()(request);
}

}  // namespace platform
