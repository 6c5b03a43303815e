#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "platform/chart_window.h"

namespace platform {

// A top-level window whose client area shows the chart, drawn with GDI from the portable
// picture.
struct ChartWindow::Impl {
  Impl(ChartWindow& owner, const std::string& title);
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Draws the chart for a client area of the size.
  void Draw(HDC target, int width, int height) const;
  // The value under the point of the client area.
  std::optional<int> IndexAt(LPARAM at) const;
  void Hover(std::optional<int> index);

  ChartWindow& owner;
  HWND frame = nullptr;
  ChartContents contents;
};

}  // namespace platform
