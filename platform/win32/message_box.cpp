#include "platform/message_box.h"

#include <windows.h>

#include "platform/win32/text.h"

namespace platform {

namespace {

UINT StyleOf(const MessageBoxRequest& request) {
  const UINT buttons = request.buttons == BoxButtons::YesNo ? MB_YESNO : MB_OK;
  const UINT icon = request.icon == BoxIcon::Information ? MB_ICONINFORMATION : MB_ICONWARNING;
  return buttons | icon;
}

BoxAnswer ToAnswer(int button) {
  if (button == IDYES) return BoxAnswer::Yes;
  if (button == IDNO) return BoxAnswer::No;
  return BoxAnswer::Ok;
}

}  // namespace

// The box belongs to the active window, which takes no input until it is closed.
BoxAnswer AskUserInMessageBox(const MessageBoxRequest& request) {
  const std::wstring text = win32::Widen(request.text);
  const std::wstring caption = win32::Widen(request.caption);
  return ToAnswer(MessageBoxW(GetActiveWindow(), text.c_str(), caption.c_str(), StyleOf(request)));
}

}  // namespace platform
