#include "platform/file_dialog.h"

#include <utility>

#include "platform/replaceable.h"

namespace platform {

using FileDialogs = Replaceable<FileDialogHandler, &AskUserInFileDialog>;

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
  return FileDialogs::Replace(std::move(handler));
}

std::string ShownFilterName(const FileFilter& filter) {
  const std::string suffix = "(" + filter.pattern + ")";
  if (filter.description.ends_with(suffix)) return filter.description;
  return filter.description + " " + suffix;
}

std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) {
  return FileDialogs::Current()(request);
}

}  // namespace platform
