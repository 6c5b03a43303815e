#pragma once

#include <functional>
#include <string>

namespace platform {

enum class BoxButtons { Ok, YesNo };
enum class BoxIcon { Warning, Information };
enum class BoxAnswer { Ok, Yes, No };

struct MessageBoxRequest {
  std::string text;
  std::string caption;
  BoxButtons buttons = BoxButtons::Ok;
  BoxIcon icon = BoxIcon::Warning;
};

// Every message box of the program is shown by this one function, which waits for the
// answer. Tests put their own in place to read the request and give the answer; the
// function returns the one it replaces.
using MessageBoxHandler = std::function<BoxAnswer(const MessageBoxRequest&)>;
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

BoxAnswer ShowMessageBox(const MessageBoxRequest& request);

// A box with the application's name as caption and the warning icon.
BoxAnswer ShowApplicationMessage(const std::string& text, BoxButtons buttons = BoxButtons::Ok);

// The platform's own box, asking the user in a modal dialog.
BoxAnswer AskUserInMessageBox(const MessageBoxRequest& request);

}  // namespace platform
