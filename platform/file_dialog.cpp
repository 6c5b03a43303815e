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

std::string ShownFilterName(const FileFilter& filter) {
  const std::string suffix = "(" + filter.pattern + ")";
  if (filter.description.ends_with(suffix)) return filter.description;
  return filter.description + " " + suffix;
}

std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) {
  return CurrentHandler()(request);
}

}  // namespace platform
