#include <windows.h>
// The table window's parts need the controls' header.
#include <commctrl.h>

#include <cstdint>

#include "platform/chart_seen.h"
#include "platform/chart_window.h"
#include "platform/test_driver.h"
#include "platform/win32/chart_window_impl.h"
#include "platform/win32/surface.h"
#include "platform/win32/table_window_impl.h"
#include "platform/win32/text.h"

namespace platform::testing {

// The chart as the window paints it, drawn into a bitmap of the client area's size.
ChartSeen ReadChart(ChartWindow& window) {
  const ChartWindow::Impl& parts = window.impl();
  ChartSeen seen;
  seen.shown = IsWindowVisible(parts.frame) != FALSE;
  wchar_t title[256] = {};
  GetWindowTextW(parts.frame, title, 256);
  seen.title = win32::Narrow(title);
  seen.hasIcon = GetClassLongPtrW(parts.frame, GCLP_HICON) != 0;
  RECT area{};
  GetClientRect(parts.frame, &area);
  void* bits = nullptr;
  HBITMAP copy = win32::CreateTopDownDib(area.right, area.bottom, &bits);
  HDC to = CreateCompatibleDC(nullptr);
  HGDIOBJ original = SelectObject(to, copy);
  parts.Draw(to, area.right, area.bottom);
  GdiFlush();
  seen.pixels = win32::ImageOfDib(static_cast<const std::uint32_t*>(bits), area.right, area.bottom);
  SelectObject(to, original);
  DeleteDC(to);
  DeleteObject(copy);
  DescribeChart(seen, Rect{0, 0, area.right, area.bottom}, parts.contents);
  return seen;
}

namespace {

LPARAM ColumnCentre(const ChartWindow::Impl& parts, int index) {
  RECT area{};
  GetClientRect(parts.frame, &area);
  const Point centre =
      ChartColumnCentre(Rect{0, 0, area.right, area.bottom}, parts.contents, index);
  return MAKELPARAM(centre.x, centre.y);
}

}  // namespace

void ClickChartColumn(ChartWindow& window, int index) {
  const ChartWindow::Impl& parts = window.impl();
  const LPARAM at = ColumnCentre(parts, index);
  PostMessageW(parts.frame, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(parts.frame, WM_LBUTTONUP, 0, at);
  ProcessEvents();
}

void PointAtChartColumn(ChartWindow& window, int index) {
  const ChartWindow::Impl& parts = window.impl();
  PostMessageW(parts.frame, WM_MOUSEMOVE, 0, ColumnCentre(parts, index));
  ProcessEvents();
}

void CloseChartWindow(ChartWindow& window) {
  PostMessageW(window.impl().frame, WM_SYSCOMMAND, SC_CLOSE, 0);
  ProcessEvents();
}

// The screen's pixels where the window's client area lies: Wine's PrintWindow leaves the
// child controls out.
Image ShownTable(TableWindow& window) {
  HWND frame = window.impl().frame;
  UpdateWindow(frame);
  RECT area{};
  GetClientRect(frame, &area);
  POINT corner{0, 0};
  ClientToScreen(frame, &corner);
  void* bits = nullptr;
  HBITMAP copy = win32::CreateTopDownDib(area.right, area.bottom, &bits);
  HDC to = CreateCompatibleDC(nullptr);
  HGDIOBJ original = SelectObject(to, copy);
  HDC screen = GetDC(nullptr);
  BitBlt(to, 0, 0, area.right, area.bottom, screen, corner.x, corner.y, SRCCOPY);
  ReleaseDC(nullptr, screen);
  GdiFlush();
  Image image = win32::ImageOfDib(static_cast<const std::uint32_t*>(bits), area.right, area.bottom);
  SelectObject(to, original);
  DeleteDC(to);
  DeleteObject(copy);
  return image;
}

}  // namespace platform::testing
