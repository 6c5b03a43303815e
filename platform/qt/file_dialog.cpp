#include "platform/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>
#include <algorithm>

#include "platform/qt/conversions.h"

namespace platform {

namespace {

// Qt reads a filter's patterns from the parentheses of its text, apart at spaces.
QString NameFilter(FileFilter filter) {
  std::replace(filter.pattern.begin(), filter.pattern.end(), ';', ' ');
  return qt::ToQString(ShownFilterName(filter));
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

// The extension follows the filter chosen when the name is accepted, before the dialog
// adds it and asks about overwriting the file of that name.
class FileDialog final : public QFileDialog {
 public:
  FileDialog(QWidget* parent, const FileDialogRequest& request)
      : QFileDialog(parent), request_(request) {}

  void accept() override {
    const int filter = static_cast<int>(nameFilters().indexOf(selectedNameFilter()));
    setDefaultSuffix(qt::ToQString(ExtensionUnderFilter(request_, filter)));
    QFileDialog::accept();
  }

 private:
  const FileDialogRequest& request_;
};

}  // namespace

std::optional<std::string> AskUserInFileDialog(const FileDialogRequest& request) {
  FileDialog dialog(QApplication::activeWindow(), request);
  Configure(dialog, request);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

}  // namespace platform
