#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/qt/conversions.h"

namespace platform {

namespace {

QMessageBox::Icon ToQIcon(BoxIcon icon) {
  return icon == BoxIcon::Information ? QMessageBox::Information : QMessageBox::Warning;
}

QMessageBox::StandardButtons ToQButtons(BoxButtons buttons) {
  return buttons == BoxButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
}

BoxAnswer ToAnswer(int button) {
  if (button == QMessageBox::Yes) return BoxAnswer::Yes;
  if (button == QMessageBox::No) return BoxAnswer::No;
  return BoxAnswer::Ok;
}

}  // namespace

BoxAnswer AskUserInMessageBox(const MessageBoxRequest& request) {
  QMessageBox box(ToQIcon(request.icon), qt::ToQString(request.caption),
                  qt::ToQString(request.text), ToQButtons(request.buttons),
                  QApplication::activeWindow());
  return ToAnswer(box.exec());
}

}  // namespace platform
