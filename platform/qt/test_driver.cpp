#include "platform/test_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/qt/conversions.h"
#include "platform/qt/dialog_impl.h"
#include "platform/qt/images_impl.h"
#include "platform/qt/table_window_impl.h"

namespace platform::testing {

namespace {

Dialog::Impl& Parts(Dialog& dialog) {
  return dialog.impl();
}

Rect InWindow(Dialog& dialog, const QWidget& widget) {
  const QPoint origin = widget.mapTo(Parts(dialog).window.get(), QPoint(0, 0));
  return qt::ToRect(QRect(origin, widget.size()));
}

void WaitUntilShown(Dialog& dialog) {
  Dialog::Impl& parts = Parts(dialog);
  (void)QTest::qWaitForWindowExposed(parts.window.get());
  QCoreApplication::processEvents();
  dialog.PaintMarked();
}

// A text as shown: a doubled ampersand shows as one, a single one marks the mnemonic.
std::string WithoutMnemonic(const QString& text) {
  std::string shown;
  const std::string marked = text.toStdString();
  for (std::size_t i = 0; i < marked.size(); ++i) {
    if (marked[i] == '&' && ++i == marked.size()) break;
    shown += marked[i];
  }
  return shown;
}

char MnemonicOf(const QString& text) {
  const QString key = QKeySequence::mnemonic(text).toString(QKeySequence::PortableText);
  return key.startsWith("Alt+") && key.size() == 5 ? key.back().toLatin1() : 0;
}

MenuNode NodeOf(const QAction& action) {
  MenuNode node;
  if (action.isSeparator()) return node;
  node.text = WithoutMnemonic(action.text());
  if (QMenu* submenu = action.menu()) {
    for (const QAction* child : submenu->actions()) node.children.push_back(NodeOf(*child));
  } else {
    node.commandId = action.data().toInt();
    node.checked = action.isChecked();
  }
  return node;
}

}  // namespace

// Modal as Run makes it, so that the window system treats every other window as
// it does when the program runs.
void Open(Dialog& dialog) {
  Parts(dialog).Initialise();
  Parts(dialog).window->setWindowModality(Qt::ApplicationModal);
  Parts(dialog).window->show();
  WaitUntilShown(dialog);
}

bool IsShown(Dialog& dialog) {
  return Parts(dialog).window->isVisible();
}

int RunModalWith(Dialog& dialog, std::function<void()> action) {
  QTimer::singleShot(0, Parts(dialog).window.get(), [&dialog, action = std::move(action)] {
    WaitUntilShown(dialog);
    action();
  });
  return dialog.Run();
}

// The click goes to the window, which hands it to whatever part lies under the point,
// as the window system does.
void Click(Dialog& dialog, Point point, MouseButton button) {
  const Qt::MouseButton which = button == MouseButton::Left ? Qt::LeftButton : Qt::RightButton;
  Dialog::Impl& parts = Parts(dialog);
  const QPoint inWindow = parts.client->mapTo(parts.window.get(), QPoint(point.x, point.y));
  QTest::mouseClick(parts.window->windowHandle(), which, Qt::NoModifier, inWindow);
}

void Drag(Dialog& dialog, Point from, Point to) {
  Dialog::Impl& parts = Parts(dialog);
  QWindow* window = parts.window->windowHandle();
  const QPoint start = parts.client->mapTo(parts.window.get(), QPoint(from.x, from.y));
  const QPoint end = parts.client->mapTo(parts.window.get(), QPoint(to.x, to.y));
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
  QTest::mouseMove(window, end);
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, end);
}

void MovePointer(Dialog& dialog, Point point) {
  Dialog::Impl& parts = Parts(dialog);
  QTest::mouseMove(parts.window->windowHandle(),
                   parts.client->mapTo(parts.window.get(), QPoint(point.x, point.y)));
}

void PostClick(Dialog& dialog, Point point) {
  Dialog::Impl& parts = Parts(dialog);
  const QPointF inWindow = parts.client->mapTo(parts.window.get(), QPoint(point.x, point.y));
  const QPointF global = parts.window->mapToGlobal(inWindow);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QCoreApplication::postEvent(
        parts.window.get(),
        new QMouseEvent(type, inWindow, global, Qt::LeftButton, held, Qt::NoModifier));
  }
}

void RunSoon(std::function<void()> action) {
  QTimer::singleShot(0, std::move(action));
}

// The window system delivers a double click as a press and a release, then a double
// click event in place of the second press, and its release.
void DoubleClick(Dialog& dialog, Point point) {
  QWidget* client = Parts(dialog).client;
  const QPoint at(point.x, point.y);
  QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(client, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(client, Qt::LeftButton, Qt::NoModifier, at);
}

namespace {

Qt::Key QtKeyOf(Key key) {
  static constexpr Qt::Key kKeys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_F1,   Qt::Key_Left,
                                      Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down, Qt::Key_Space,
                                      Qt::Key_Home,   Qt::Key_End,    Qt::Key_Tab,  Qt::Key_F6};
  return kKeys[static_cast<int>(key)];
}

}  // namespace

void PressKey(Dialog& dialog, Key key) {
  const Qt::Key which = QtKeyOf(key);
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr) target = Parts(dialog).window.get();
  QTest::keyClick(target, which);
}

void PressKeys(Dialog& dialog, const std::string& keys) {
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr) target = Parts(dialog).window.get();
  QTest::keySequence(target, QKeySequence(QString::fromStdString(keys)));
}

std::string OpenMenu() {
  const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  return menu == nullptr ? std::string() : WithoutMnemonic(menu->title());
}

void CloseMenus() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

void PressCloseBox(Dialog& dialog) {
  Parts(dialog).window->close();
}

void Resize(Dialog& dialog, int width, int height) {
  Parts(dialog).window->resize(width, height);
  QCoreApplication::processEvents();
}

void Maximise(Dialog& dialog) {
  Parts(dialog).window->showMaximized();
  QCoreApplication::processEvents();
}

void Minimise(Dialog& dialog) {
  Parts(dialog).window->showMinimized();
  QCoreApplication::processEvents();
}

void Restore(Dialog& dialog) {
  Parts(dialog).window->showNormal();
  QCoreApplication::processEvents();
}

Image DrawnClientArea(Dialog& dialog) {
  return qt::ToImage(Parts(dialog).client->Surface());
}

Image ShownClientArea(Dialog& dialog) {
  return qt::ToImage(Parts(dialog).client->grab().toImage());
}

Image ShownWindow(Dialog& dialog) {
  return qt::ToImage(Parts(dialog).window->grab().toImage());
}

bool SavePng(const Image& picture, const std::string& path) {
  return qt::ToQImage(picture).save(QString::fromStdString(path), "PNG");
}

std::vector<MenuNode> MenuBar(Dialog& dialog) {
  std::vector<MenuNode> nodes;
  for (const QAction* action : Parts(dialog).menuBar->actions()) {
    if (!action->isSeparator()) nodes.push_back(NodeOf(*action));
  }
  return nodes;
}

namespace {

QAction* MenuTitle(Dialog& dialog, const std::string& title) {
  for (QAction* action : Parts(dialog).menuBar->actions()) {
    if (WithoutMnemonic(action->text()) == title) return action;
  }
  return nullptr;
}

QAction* MenuItem(QWidget& menu, int commandId) {
  for (QAction* action : menu.actions()) {
    if (QMenu* submenu = action->menu()) {
      if (QAction* found = MenuItem(*submenu, commandId)) return found;
    } else if (!action->isSeparator() && action->data().toInt() == commandId) {
      return action;
    }
  }
  return nullptr;
}

}  // namespace

Rect MenuTitleRect(Dialog& dialog, const std::string& title) {
  QMenuBar& bar = *Parts(dialog).menuBar;
  QAction* action = MenuTitle(dialog, title);
  if (action == nullptr) return Rect{};
  const QRect rect = bar.actionGeometry(action);
  return qt::ToRect(QRect(bar.mapTo(Parts(dialog).window.get(), rect.topLeft()), rect.size()));
}

std::string MenuItemShortcut(Dialog& dialog, int commandId) {
  QAction* action = MenuItem(*Parts(dialog).menuBar, commandId);
  if (action == nullptr) return {};
  return action->shortcut().toString(QKeySequence::PortableText).toStdString();
}

char MenuTitleMnemonic(Dialog& dialog, const std::string& title) {
  QAction* action = MenuTitle(dialog, title);
  return action == nullptr ? 0 : MnemonicOf(action->text());
}

bool ChooseMenuItem(Dialog& dialog, int commandId) {
  return Parts(dialog).menu->Trigger(commandId);
}

std::string WindowTitle(Dialog& dialog) {
  return Parts(dialog).window->windowTitle().toStdString();
}

std::string ProgressLabel(Dialog& dialog) {
  return Parts(dialog).label->text().toStdString();
}

Rect ClientAreaRect(Dialog& dialog) {
  return InWindow(dialog, *Parts(dialog).client);
}
Rect ProgressLabelRect(Dialog& dialog) {
  return InWindow(dialog, *Parts(dialog).label);
}
Rect ProgressBarRect(Dialog& dialog) {
  return InWindow(dialog, *Parts(dialog).bar);
}

int ShownProgressValue(Dialog& dialog) {
  return Parts(dialog).bar->value();
}

bool HasIcon(Dialog& dialog) {
  return !Parts(dialog).window->windowIcon().isNull();
}

Image PixelsOf(const Bitmap& bitmap) {
  if (!bitmap.IsLoaded()) return Image{};
  return qt::ToImage(bitmap.impl()->image);
}

Image DoubleSizePixelsOf(const Bitmap& bitmap) {
  if (!bitmap.IsLoaded() || bitmap.impl()->doubleSize.isNull()) return Image{};
  return qt::ToImage(bitmap.impl()->doubleSize);
}

namespace {

void ReadMessageBox(const QMessageBox& box, ModalSeen& seen) {
  seen.messageBox = true;
  seen.caption = box.windowTitle().toStdString();
  seen.text = box.text().toStdString();
  seen.warningIcon = box.icon() == QMessageBox::Warning;
  seen.informationIcon = box.icon() == QMessageBox::Information;
  for (const QAbstractButton* button : box.buttons()) {
    seen.buttons.push_back(WithoutMnemonic(button->text()));
  }
}

void AnswerMessageBox(QMessageBox& box, bool accept) {
  const QMessageBox::StandardButton button = box.standardButtons().testFlag(QMessageBox::Yes)
                                                 ? (accept ? QMessageBox::Yes : QMessageBox::No)
                                                 : QMessageBox::Ok;
  box.button(button)->click();
}

void ReadFileDialog(const QFileDialog& dialog, ModalSeen& seen) {
  seen.fileDialog = true;
  seen.nativeDialog = !dialog.testOption(QFileDialog::DontUseNativeDialog);
  seen.saveDialog = dialog.acceptMode() == QFileDialog::AcceptSave;
  seen.confirmsOverwrite = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
  seen.acceptsMissingFile = dialog.fileMode() == QFileDialog::AnyFile;
  seen.defaultSuffix = dialog.defaultSuffix().toStdString();
  for (const QString& filter : dialog.nameFilters())
    seen.nameFilters.push_back(filter.toStdString());
  seen.selectedFilter = dialog.selectedNameFilter().toStdString();
  if (const auto* name = dialog.findChild<QLineEdit*>("fileNameEdit")) {
    seen.proposedName = name->text().toStdString();
  }
}

void AnswerFileDialog(QFileDialog& dialog, bool accept, const std::string& fileName, int filter) {
  if (!accept) {
    dialog.reject();
    return;
  }
  if (filter >= 0) dialog.selectNameFilter(dialog.nameFilters().at(filter));
  dialog.selectFile(QString::fromStdString(fileName));
  QMetaObject::invokeMethod(&dialog, "accept");
}

// A modal box runs an event loop of its own; the watch runs inside it.
void WatchForModal(ModalSeen& seen, bool accept, std::string fileName, int filter) {
  QWidget* modal = QApplication::activeModalWidget();
  auto* box = qobject_cast<QMessageBox*>(modal);
  auto* dialog = qobject_cast<QFileDialog*>(modal);
  if (box == nullptr && dialog == nullptr) {
    QTimer::singleShot(
        10, [&seen, accept, fileName, filter] { WatchForModal(seen, accept, fileName, filter); });
    return;
  }
  seen.shown = true;
  if (box != nullptr) {
    ReadMessageBox(*box, seen);
    AnswerMessageBox(*box, accept);
  } else {
    ReadFileDialog(*dialog, seen);
    AnswerFileDialog(*dialog, accept, fileName, filter);
  }
}

}  // namespace

void AnswerNextModal(ModalSeen& seen, bool accept, const std::string& fileName, int filter) {
  QTimer::singleShot(
      0, [&seen, accept, fileName, filter] { WatchForModal(seen, accept, fileName, filter); });
}

namespace {

void WatchForChoice(ChoiceSeen& seen, int choice) {
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  const QList<QRadioButton*> buttons =
      dialog != nullptr ? dialog->findChildren<QRadioButton*>() : QList<QRadioButton*>();
  if (buttons.isEmpty()) {
    QTimer::singleShot(10, [&seen, choice] { WatchForChoice(seen, choice); });
    return;
  }
  seen.shown = true;
  seen.caption = dialog->windowTitle().toStdString();
  if (const auto* label = dialog->findChild<QLabel*>()) seen.text = label->text().toStdString();
  for (int i = 0; i < buttons.size(); ++i) {
    seen.choices.push_back(buttons[i]->text().toStdString());
    if (buttons[i]->isChecked()) seen.marked = i;
  }
  auto* box = dialog->findChild<QDialogButtonBox*>();
  if (choice >= 0) QTest::mouseClick(buttons[choice], Qt::LeftButton);
  QTest::mouseClick(box->button(choice >= 0 ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                    Qt::LeftButton);
}

}  // namespace

void AnswerNextChoice(ChoiceSeen& seen, int choice) {
  QTimer::singleShot(0, [&seen, choice] { WatchForChoice(seen, choice); });
}

void ProcessEvents() {
  QCoreApplication::processEvents();
}

TableSeen ReadTable(TableWindow& window) {
  TableWindow::Impl& parts = window.impl();
  const QTableWidget& table = *parts.table;
  TableSeen seen;
  seen.shown = parts.frame->isVisible();
  seen.title = parts.frame->windowTitle().toStdString();
  seen.hasIcon = !parts.frame->windowIcon().isNull();
  for (int column = 0; column < table.columnCount(); ++column) {
    seen.columnTitles.push_back(table.horizontalHeaderItem(column)->text().toStdString());
  }
  for (int row = 0; row < table.rowCount(); ++row) {
    TableRow& line = seen.rows.emplace_back();
    line.heading =
        table.columnSpan(row, 0) > 1 || !(table.item(row, 0)->flags() & Qt::ItemIsSelectable);
    if (line.heading) {
      line.label = table.item(row, 0)->text().toStdString();
      continue;
    }
    const QTableWidgetItem* header = table.verticalHeaderItem(row);
    line.label = header != nullptr ? header->text().toStdString() : "";
    for (int column = 0; column < table.columnCount(); ++column) {
      const QTableWidgetItem* item = table.item(row, column);
      line.cells.push_back(item != nullptr ? item->text().toStdString() : "");
    }
  }
  seen.active = parts.frame->isActiveWindow();
  const QList<QTableWidgetItem*> selected = table.selectedItems();
  if (selected.size() == 1) seen.highlighted = TableCell{selected[0]->row(), selected[0]->column()};
  seen.footer = parts.footer->text().toStdString();
  seen.frame = qt::ToRect(parts.frame->frameGeometry());
  return seen;
}

void ClickCell(TableWindow& window, TableCell cell) {
  TableWindow::Impl& parts = window.impl();
  QTableWidget& table = *parts.table;
  const QRect place = table.visualRect(table.model()->index(cell.row, cell.column));
  const QPoint inFrame = table.viewport()->mapTo(parts.frame.get(), place.center());
  QTest::mouseClick(parts.frame->windowHandle(), Qt::LeftButton, Qt::NoModifier, inFrame);
  QCoreApplication::processEvents();
}

void PressKeyInTable(TableWindow& window, TableKeyPress key) {
  TableWindow::Impl& parts = window.impl();
  static constexpr Qt::Key kKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
                                      Qt::Key_Return};
  parts.frame->activateWindow();
  parts.table->setFocus();
  QTest::keyClick(parts.frame->windowHandle(), kKeys[static_cast<int>(key)]);
  QCoreApplication::processEvents();
}

Rect AvailableScreenArea(Dialog& dialog) {
  return qt::ToRect(Parts(dialog).window->screen()->availableGeometry());
}

void MoveDialog(Dialog& dialog, Point topLeft) {
  Parts(dialog).window->move(topLeft.x, topLeft.y);
  QCoreApplication::processEvents();
}

// The close box asks the window system to close the window, which asks the window.
void CloseTableWindow(TableWindow& window) {
  QWindow* frame = window.impl().frame->windowHandle();
  QCloseEvent close;
  QCoreApplication::sendEvent(frame, &close);
  QCoreApplication::processEvents();
}

}  // namespace platform::testing
