#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

class Dialog;

// A cell of a table, counted from 0.
struct TableCell {
  int row = 0;
  int column = 0;

  bool operator==(const TableCell&) const = default;
};

// A window of its own that shows a table of texts under column titles, with one cell
// highlighted and a line of text beneath. A cell that the user chooses is reported; the
// window does not change the table by itself.
class TableWindow {
 public:
  struct Impl;

  TableWindow(const std::string& title, const std::vector<std::string>& columnTitles);
  ~TableWindow();
  TableWindow(const TableWindow&) = delete;
  TableWindow& operator=(const TableWindow&) = delete;

  // Shows the window to the right of the dialog, or hides it.
  void ShowBeside(const Dialog& dialog);
  void Hide();
  bool IsShown() const;

  // Rows of texts, one per column; an empty text leaves its cell blank.
  void SetTable(const std::vector<std::vector<std::string>>& rows,
                std::optional<TableCell> highlighted, const std::string& footer);

  std::function<void(TableCell)> onChoose;
  // The user closed the window.
  std::function<void()> onClosed;

  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
