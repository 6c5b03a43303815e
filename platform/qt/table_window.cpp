#include "platform/table_window.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/qt/dialog_impl.h"
#include "platform/qt/table_window_impl.h"

namespace platform {

namespace qt {

void TableFrame::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (onClosed) onClosed();
}

}  // namespace qt

namespace {

constexpr int kGap = 8;  // between the dialog's frame and the window's

QStringList ToStringList(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list << QString::fromStdString(text);
  return list;
}

}  // namespace

TableWindow::TableWindow(const std::string& title, const std::vector<std::string>& columnTitles)
    : impl_(std::make_unique<Impl>()) {
  impl_->frame = std::make_unique<qt::TableFrame>();
  impl_->frame->setWindowTitle(QString::fromStdString(title));
  auto* layout = new QVBoxLayout(impl_->frame.get());
  impl_->table = new QTableWidget(0, static_cast<int>(columnTitles.size()), impl_->frame.get());
  impl_->table->setHorizontalHeaderLabels(ToStringList(columnTitles));
  impl_->table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  impl_->table->setSelectionMode(QAbstractItemView::SingleSelection);
  impl_->table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  impl_->footer = new QLabel(impl_->frame.get());
  layout->addWidget(impl_->table);
  layout->addWidget(impl_->footer);
  impl_->frame->resize(260, 400);
  const auto choose = [this](int row, int column) {
    if (onChoose) onChoose(TableCell{row, column});
  };
  QObject::connect(impl_->table, &QTableWidget::cellClicked, impl_->frame.get(), choose);
  QObject::connect(impl_->table, &QTableWidget::cellActivated, impl_->frame.get(), choose);
  impl_->frame->onClosed = [this] {
    if (onClosed) onClosed();
  };
}

TableWindow::~TableWindow() = default;

void TableWindow::ShowBeside(const Dialog& dialog) {
  const QWidget& window = *dialog.impl().window;
  impl_->frame->move(window.frameGeometry().topRight() + QPoint(kGap, 0));
  impl_->frame->show();
}

void TableWindow::Hide() {
  impl_->frame->hide();
}

bool TableWindow::IsShown() const {
  return impl_->frame->isVisible();
}

void TableWindow::SetTable(const std::vector<std::vector<std::string>>& rows,
                           std::optional<TableCell> highlighted, const std::string& footer) {
  QTableWidget& table = *impl_->table;
  const QSignalBlocker quiet(table);
  table.setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < table.rowCount(); ++row) {
    for (int column = 0; column < table.columnCount(); ++column) {
      const std::vector<std::string>& texts = rows[static_cast<std::size_t>(row)];
      const std::string text =
          column < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(column)] : "";
      table.setItem(row, column, new QTableWidgetItem(QString::fromStdString(text)));
    }
  }
  table.clearSelection();
  if (highlighted) {
    table.setCurrentCell(highlighted->row, highlighted->column);
    if (QTableWidgetItem* item = table.item(highlighted->row, highlighted->column)) {
      table.scrollToItem(item);
    }
  }
  impl_->footer->setText(QString::fromStdString(footer));
}

}  // namespace platform
