#include "platform/table_window.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/qt/conversions.h"
#include "platform/qt/dialog_impl.h"
#include "platform/qt/dialog_keys.h"
#include "platform/qt/place_beside.h"
#include "platform/qt/table_window_impl.h"

namespace platform {

namespace qt {

void TableFrame::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (onClosed) onClosed();
}

}  // namespace qt

namespace {

QStringList ToStringList(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list << QString::fromStdString(text);
  return list;
}

// The table's keys go to the program, which decides where they lead, rather than to the
// table's own cursor, which would wander onto headings and empty cells.
class TableKeys final : public QObject {
 public:
  TableKeys(TableWindow& window, QObject* parent) : QObject(parent), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const std::optional<DialogKey> pressed = qt::DialogKeyOf(*static_cast<QKeyEvent*>(event));
    const std::optional<TableKey> key = pressed ? TableKeyFor(*pressed) : std::nullopt;
    if (!key) return QObject::eventFilter(watched, event);
    const TableWindow::Impl& parts = window_.impl();
    const std::optional<TableCell> cell = CellForKey(parts.rows, parts.highlighted, *key);
    if (cell && window_.onChoose) window_.onChoose(*cell);
    return true;
  }

 private:
  TableWindow& window_;
};

QTableWidgetItem* HeadingItem(const std::string& text) {
  auto* item = new QTableWidgetItem(QString::fromStdString(text));
  QFont font = item->font();
  font.setBold(true);
  item->setFont(font);
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

}  // namespace

TableWindow::TableWindow(const std::string& title, const std::vector<std::string>& columnTitles)
    : impl_(std::make_unique<Impl>()) {
  impl_->frame = std::make_unique<qt::TableFrame>();
  impl_->frame->setWindowTitle(QString::fromStdString(title));
  // The window opens beside the board without taking the keyboard from it.
  impl_->frame->setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(impl_->frame.get());
  impl_->table = new QTableWidget(0, static_cast<int>(columnTitles.size()), impl_->frame.get());
  impl_->table->setHorizontalHeaderLabels(ToStringList(columnTitles));
  impl_->table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  impl_->table->setSelectionMode(QAbstractItemView::SingleSelection);
  impl_->table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  impl_->table->installEventFilter(new TableKeys(*this, impl_->frame.get()));
  impl_->footer = new QLabel(impl_->frame.get());
  layout->addWidget(impl_->table);
  layout->addWidget(impl_->footer);
  impl_->frame->resize(260, 400);
  QObject::connect(impl_->table, &QTableWidget::cellClicked, impl_->frame.get(),
                   [this](int row, int column) {
                     const TableRow& line = impl_->rows.at(static_cast<std::size_t>(row));
                     if (!line.heading && onChoose) onChoose(TableCell{row, column});
                   });
  impl_->frame->onClosed = [this] {
    if (onClosed) onClosed();
  };
}

TableWindow::~TableWindow() = default;

// The dialog runs modally, which shuts every other window of the program off from the
// mouse and the keys; a window that belongs to the dialog is spared.
void TableWindow::ShowBeside(const Dialog& dialog) {
  qt::ShowBeside(*impl_->frame, *dialog.impl().window);
}

void TableWindow::Hide() {
  impl_->frame->hide();
}

bool TableWindow::IsShown() const {
  return impl_->frame->isVisible();
}

void TableWindow::SetTable(const std::vector<TableRow>& rows, std::optional<TableCell> highlighted,
                           const std::string& footer) {
  impl_->rows = rows;
  impl_->highlighted = highlighted;
  QTableWidget& table = *impl_->table;
  const QSignalBlocker quiet(table);
  table.clearSpans();
  table.setRowCount(static_cast<int>(rows.size()));
  QStringList labels;
  for (int row = 0; row < table.rowCount(); ++row) {
    const TableRow& line = rows[static_cast<std::size_t>(row)];
    labels << (line.heading ? QString() : QString::fromStdString(line.label));
    if (line.heading) {
      table.setItem(row, 0, HeadingItem(line.label));
      if (table.columnCount() > 1) table.setSpan(row, 0, 1, table.columnCount());
      continue;
    }
    for (int column = 0; column < table.columnCount(); ++column) {
      const std::string text = column < static_cast<int>(line.cells.size())
                                   ? line.cells[static_cast<std::size_t>(column)]
                                   : std::string();
      table.setItem(row, column, new QTableWidgetItem(QString::fromStdString(text)));
    }
  }
  table.setVerticalHeaderLabels(labels);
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
