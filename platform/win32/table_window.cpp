#include "platform/table_window.h"

#include <windows.h>
// The headers of the controls need the definitions of <windows.h>.
#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "platform/table_keys.h"
#include "platform/win32/dialog_impl.h"
#include "platform/win32/dialog_keys.h"
#include "platform/win32/frame_class.h"
#include "platform/win32/place_beside.h"
#include "platform/win32/table_window_impl.h"
#include "platform/win32/text.h"

namespace platform {

namespace {

constexpr wchar_t kFrameClass[] = L"LinesOfActionTable";
constexpr int kWidth = 260;
constexpr int kHeight = 400;
constexpr int kMargin = 8;
constexpr int kLabelWidth = 40;  // the column of move numbers
constexpr int kTextIndent = 6;   // as far in as the list view puts the labels' texts

LRESULT CALLBACK ListProcedure(HWND, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR impl) {
  return reinterpret_cast<TableWindow::Impl*>(impl)->OnListMessage(message, wParam, lParam);
}

void RegisterTableClass() {
  static const bool registered = [] {
    win32::RegisterFrameClass(
        kFrameClass, win32::FrameProcedure<TableWindow::Impl, &TableWindow::Impl::OnFrameMessage>,
        reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    return true;
  }();
  (void)registered;
}

HFONT CreateTableFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return CreateFontIndirectW(&metrics.lfMessageFont);
}

int LineHeight(HFONT font) {
  HDC screen = GetDC(nullptr);
  HGDIOBJ original = SelectObject(screen, font);
  TEXTMETRICW text{};
  GetTextMetricsW(screen, &text);
  SelectObject(screen, original);
  ReleaseDC(nullptr, screen);
  return text.tmHeight;
}

}  // namespace

TableWindow::Impl::Impl(TableWindow& owner, const std::string& title,
                        const std::vector<std::string>& columnTitles)
    : owner(owner), columns(static_cast<int>(columnTitles.size())) {
  RegisterTableClass();
  HINSTANCE instance = GetModuleHandleW(nullptr);
  font = CreateTableFont();
  frame = CreateWindowExW(0, kFrameClass, win32::Widen(title).c_str(), WS_OVERLAPPEDWINDOW, 0, 0,
                          kWidth, kHeight, nullptr, nullptr, instance, this);
  list = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                         WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_NOSORTHEADER, 0, 0, 0, 0, frame,
                         nullptr, instance, nullptr);
  footer = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 0, 0, 0, frame,
                           nullptr, instance, nullptr);
  for (HWND part : {list, footer})
    SendMessageW(part, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  for (int column = 0; column <= columns; ++column) {
    std::wstring text = column == 0
                            ? std::wstring()
                            : win32::Widen(columnTitles[static_cast<std::size_t>(column - 1)]);
    LVCOLUMNW entry{};
    entry.mask = LVCF_TEXT;
    entry.pszText = text.data();
    ListView_InsertColumn(list, column, &entry);
  }
  SetWindowSubclass(list, ListProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
  Layout();
}

TableWindow::Impl::~Impl() {
  DestroyWindow(frame);
  DeleteObject(font);
}

// The table takes all but a line at the bottom, its columns sharing its width, as the
// stretched columns of the other desktops do.
void TableWindow::Impl::Layout() {
  RECT inner{};
  GetClientRect(frame, &inner);
  const int lineHeight = LineHeight(font);
  const int listHeight = std::max(0, static_cast<int>(inner.bottom) - 2 * kMargin - lineHeight);
  MoveWindow(list, 0, 0, inner.right, listHeight, TRUE);
  MoveWindow(footer, kMargin, listHeight + kMargin,
             std::max(0, static_cast<int>(inner.right) - 2 * kMargin), lineHeight, TRUE);
  RECT table{};
  GetClientRect(list, &table);
  const int cellsWidth = std::max(0, static_cast<int>(table.right) - kLabelWidth);
  ListView_SetColumnWidth(list, 0, kLabelWidth);
  for (int column = 1; column <= columns; ++column) {
    ListView_SetColumnWidth(list, column, columns > 0 ? cellsWidth / columns : 0);
  }
}

std::optional<TableCell> TableWindow::Impl::CellAt(POINT point) const {
  LVHITTESTINFO hit{};
  hit.pt = point;
  if (ListView_SubItemHitTest(list, &hit) < 0 || hit.iItem < 0 || hit.iSubItem < 1)
    return std::nullopt;
  if (rows.at(static_cast<std::size_t>(hit.iItem)).heading) return std::nullopt;
  return TableCell{hit.iItem, hit.iSubItem - 1};
}

LRESULT TableWindow::Impl::OnCustomDraw(NMLVCUSTOMDRAW& draw) const {
  if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
    const std::size_t row = draw.nmcd.dwItemSpec;
    if (row < rows.size() && rows[row].heading) return DrawHeading(draw.nmcd.hdc, row);
    return CDRF_NOTIFYSUBITEMDRAW;
  }
  const TableCell cell{static_cast<int>(draw.nmcd.dwItemSpec), draw.iSubItem - 1};
  const bool marked = highlighted && *highlighted == cell;
  draw.clrText = GetSysColor(marked ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
  draw.clrTextBk = GetSysColor(marked ? COLOR_HIGHLIGHT : COLOR_WINDOW);
  return CDRF_NEWFONT;
}

// A heading runs across the whole line, over the columns where it has no cells; the list
// view would cut it to the narrow column of the labels.
LRESULT TableWindow::Impl::DrawHeading(HDC context, std::size_t row) const {
  RECT line{};
  ListView_GetItemRect(list, static_cast<int>(row), &line, LVIR_BOUNDS);
  FillRect(context, &line, GetSysColorBrush(COLOR_WINDOW));
  line.left += kTextIndent;
  HGDIOBJ original = SelectObject(context, font);
  SetTextColor(context, GetSysColor(COLOR_WINDOWTEXT));
  SetBkMode(context, TRANSPARENT);
  const std::wstring text = win32::Widen(rows[row].label);
  DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &line,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  SelectObject(context, original);
  return CDRF_SKIPDEFAULT;
}

LRESULT TableWindow::Impl::OnFrameMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      Layout();
      return 0;
    case WM_CLOSE:
      ShowWindow(frame, SW_HIDE);
      if (owner.onClosed) owner.onClosed();
      return 0;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (header->hwndFrom != list) break;
      if (header->code == NM_CUSTOMDRAW)
        return OnCustomDraw(*reinterpret_cast<NMLVCUSTOMDRAW*>(lParam));
      // The highlight is the program's to set: the list view selects no row of its own.
      if (header->code == LVN_ITEMCHANGING) {
        return (reinterpret_cast<NMLISTVIEW*>(lParam)->uNewState & LVIS_SELECTED) != 0;
      }
      break;
    }
    default:
      break;
  }
  return DefWindowProcW(frame, message, wParam, lParam);
}

// A press chooses the cell under it at once; the list view's own handling would start
// a selection and wait for a drag.
LRESULT TableWindow::Impl::OnListMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYDOWN && OnKey(wParam)) return 0;
  if (message == WM_LBUTTONDOWN) {
    SetFocus(list);
    const std::optional<TableCell> cell = CellAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    if (cell && owner.onChoose) owner.onChoose(*cell);
    return 0;
  }
  return DefSubclassProc(list, message, wParam, lParam);
}

// The keys go to the program, which decides where they lead, rather than to the list
// view's own cursor, which would wander onto headings and empty cells.
bool TableWindow::Impl::OnKey(WPARAM key) {
  const std::optional<DialogKey> pressed = win32::DialogKeyOf(key);
  const std::optional<TableKey> asked = pressed ? TableKeyFor(*pressed) : std::nullopt;
  if (!asked) return false;
  const std::optional<TableCell> cell = CellForKey(rows, highlighted, *asked);
  if (cell && owner.onChoose) owner.onChoose(*cell);
  return true;
}

TableWindow::TableWindow(const std::string& title, const std::vector<std::string>& columnTitles)
    : impl_(std::make_unique<Impl>(*this, title, columnTitles)) {}

TableWindow::~TableWindow() = default;

// The window opens without taking the keyboard from the board.
void TableWindow::ShowBeside(const Dialog& dialog) {
  const Rect place = win32::BesideWindow(impl_->frame, dialog.impl().window);
  SetWindowPos(impl_->frame, nullptr, place.left, place.top, place.Width(), place.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(impl_->frame, SW_SHOWNOACTIVATE);
}

void TableWindow::Hide() {
  ShowWindow(impl_->frame, SW_HIDE);
}

bool TableWindow::IsShown() const {
  return IsWindowVisible(impl_->frame) != FALSE;
}

void TableWindow::SetTable(const std::vector<TableRow>& rows, std::optional<TableCell> highlighted,
                           const std::string& footer) {
  impl_->rows = rows;
  HWND list = impl_->list;
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  ListView_DeleteAllItems(list);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const std::vector<std::string>& texts = rows[row].cells;
    for (int column = 0; column <= impl_->columns; ++column) {
      const std::size_t cell = static_cast<std::size_t>(column - 1);
      std::wstring text = column == 0           ? win32::Widen(rows[row].label)
                          : cell < texts.size() ? win32::Widen(texts[cell])
                                                : std::wstring();
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = static_cast<int>(row);
      item.iSubItem = column;
      item.pszText = text.data();
      if (column == 0) {
        ListView_InsertItem(list, &item);
      } else {
        ListView_SetItem(list, &item);
      }
    }
  }
  impl_->highlighted = highlighted;
  if (highlighted) ListView_EnsureVisible(list, highlighted->row, FALSE);
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
  SetWindowTextW(impl_->footer, win32::Widen(footer).c_str());
}

}  // namespace platform
