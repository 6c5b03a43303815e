#include "platform/message_box.h"

#include <utility>

#include "platform/application.h"
#include "platform/replaceable.h"

namespace platform {

namespace {

MessageBoxHandler& CurrentHandler() {
  return ReplaceableSlot<MessageBoxHandler>(AskUserInMessageBox);
}

}  // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  return Replace<MessageBoxHandler>(CurrentHandler(), std::move(handler), AskUserInMessageBox);
}

BoxAnswer ShowMessageBox(const MessageBoxRequest& request) {
  return CurrentHandler()(request);
}

BoxAnswer ShowApplicationMessage(const std::string& text, BoxButtons buttons) {
  return ShowMessageBox(MessageBoxRequest{text, ApplicationName(), buttons, BoxIcon::Warning});
}

}  // namespace platform
