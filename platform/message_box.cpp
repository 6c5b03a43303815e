#include "platform/message_box.h"

#include <utility>

#include "platform/application.h"
#include "platform/replaceable.h"

namespace platform {

using MessageBoxes = Replaceable<MessageBoxHandler, &AskUserInMessageBox>;

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  return MessageBoxes::Replace(std::move(handler));
}

BoxAnswer ShowMessageBox(const MessageBoxRequest& request) {
  return MessageBoxes::Current()(request);
}

BoxAnswer ShowApplicationMessage(const std::string& text, BoxButtons buttons) {
  return ShowMessageBox(MessageBoxRequest{text, ApplicationName(), buttons, BoxIcon::Warning});
}

}  // namespace platform
