#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class FileDialogKind { Open, SaveAs };

struct FileFilter {
  std::string description;  // shown to the user, e.g. "Text files (*.txt)"
  std::string pattern;      // e.g. "*.txt", or several apart by semicolons: "*.loa;*.sgf"
};

struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::Open;
  std::string defaultExtension;  // added to a name typed without one
  std::string initialName;
  std::vector<FileFilter> filters;  // the first is selected at first
  bool askBeforeOverwrite = false;
  bool fileMustExist = false;
};

// How a dialog lists a filter: its description, followed by its pattern in parentheses
// unless the description ends with them already.
std::string ShownFilterName(const FileFilter& filter);

// The extension that a name typed without one gets under the filter of the index: the
// filter's own, when its pattern names one, as "*.sgf" does; else the request's default.
std::string ExtensionUnderFilter(const FileDialogRequest& request, int filter);

// Every Open and Save As dialog of the program goes through this one function, which
// returns the full path chosen, or nothing when the user cancels. Tests put their own
// in place; the function returns the one it replaces.
using FileDialogHandler = std::function<std::optional<std::string>(const FileDialogRequest&)>;
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);

std::optional<std::string> ShowFileDialog(const FileDialogRequest& request);

// The platform's own dialog, asking the user.
std::optional<std::string> AskUserInFileDialog(const FileDialogRequest& request);

}  // namespace platform
