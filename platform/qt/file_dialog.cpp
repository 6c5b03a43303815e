#include "platform/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

#include "platform/qt/conversions.h"

namespace platform {

namespace {

// Qt reads a filter's patterns from the parentheses of its text.
QString NameFilter(const FileFilter& filter) {
  const QString description = qt::ToQString(filter.description);
  const QString pattern = qt::ToQString(filter.pattern);
  if (description.endsWith(QStringLiteral("(%1)").arg(pattern))) return description;
  return QStringLiteral("%1 (%2)").arg(description, pattern);
}

QStringList NameFilters(const std::vector<FileFilter>& filters) {
  QStringList names;
  for (const FileFilter& filter : filters) names << NameFilter(filter);
  return names;
}

void Configure(QFileDialog& dialog, const FileDialogRequest& request) {
  // The desktop's own dialogs cannot be driven or checked from here.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(request.kind == FileDialogKind::Open ? QFileDialog::AcceptOpen
                                                            : QFileDialog::AcceptSave);
  dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.askBeforeOverwrite);
  dialog.setDefaultSuffix(qt::ToQString(request.defaultExtension));
  dialog.setNameFilters(NameFilters(request.filters));
  dialog.selectFile(qt::ToQString(request.initialName));
}

}  // namespace

std::optional<std::string> AskUserInFileDialog(const FileDialogRequest& request) {
  QFileDialog dialog(QApplication::activeWindow());
  Configure(dialog, request);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

}  // namespace platform
