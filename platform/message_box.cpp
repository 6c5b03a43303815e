#include "platform/message_box.h"

#include <utility>

#include "platform/application.h"

namespace platform {

namespace {

MessageBoxHandler& CurrentHandler() {
  static MessageBoxHandler handler = AskUserInMessageBox;
  return handler;
}

}  // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  return std::exchange(CurrentHandler(), std::move(handler));
}

BoxAnswer ShowMessageBox(const MessageBoxRequest& request) {
  return CurrentHandler()(request);
}

BoxAnswer ShowApplicationMessage(const std::string& text, BoxButtons buttons) {
  return ShowMessageBox(MessageBoxRequest{text, ApplicationName(), buttons, BoxIcon::Warning});
}

}  // namespace platform
