#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/table_window.h"

namespace platform {

// A top-level window with a list view in report mode for the table and a static control
// beneath it for the line of text. The list view's first column holds the rows' labels
// and the headings; the table's columns follow. The list view selects nothing itself:
// the highlighted cell is drawn in the selection's colours, and a click reports its cell.
struct TableWindow::Impl {
  Impl(TableWindow& owner, const std::string& title, const std::vector<std::string>& columnTitles);
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  LRESULT OnFrameMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnListMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // The cell under a point of the list view's client area, if any.
  std::optional<TableCell> CellAt(POINT point) const;

  TableWindow& owner;
  HWND frame = nullptr;
  HWND list = nullptr;
  HWND footer = nullptr;
  HFONT font = nullptr;
  int columns = 0;  // the table's, the label column not counted
  std::vector<TableRow> rows;
  std::optional<TableCell> highlighted;

 private:
  void Layout();
  LRESULT OnCustomDraw(NMLVCUSTOMDRAW& draw) const;
  LRESULT DrawHeading(HDC context, std::size_t row) const;
  bool OnKey(WPARAM key);
};

}  // namespace platform
