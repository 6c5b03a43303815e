#include "platform/chart_window.h"

#include <windows.h>
#include <windowsx.h>

#include "platform/placement.h"
#include "platform/win32/chart_window_impl.h"
#include "platform/win32/dialog_impl.h"
#include "platform/win32/frame_class.h"
#include "platform/win32/text.h"

namespace platform {

namespace {

constexpr wchar_t kFrameClass[] = L"LinesOfActionChart";
constexpr int kWidth = 480;
constexpr int kHeight = 160;

void RegisterChartClass() {
  static const bool registered = [] {
    win32::RegisterFrameClass(
        kFrameClass, win32::FrameProcedure<ChartWindow::Impl, &ChartWindow::Impl::OnMessage>,
        nullptr);
    return true;
  }();
  (void)registered;
}

COLORREF ToColorRef(Colour colour) {
  return RGB(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

void Fill(HDC target, const Rect& rect, Colour colour) {
  const RECT area{rect.left, rect.top, rect.right, rect.bottom};
  HBRUSH brush = CreateSolidBrush(ToColorRef(colour));
  FillRect(target, &area, brush);
  DeleteObject(brush);
}

void Line(HDC target, const ChartPicture::Line& line) {
  HPEN pen = CreatePen(PS_SOLID, 1, ToColorRef(line.colour));
  HGDIOBJ original = SelectObject(target, pen);
  MoveToEx(target, line.from.x, line.from.y, nullptr);
  LineTo(target, line.to.x, line.to.y);
  SetPixel(target, line.to.x, line.to.y, ToColorRef(line.colour));
  SelectObject(target, original);
  DeleteObject(pen);
}

// In the bold face that the board's coordinates use.
void Texts(HDC target, const std::vector<ChartPicture::Text>& texts) {
  HFONT font = CreateFontW(-kChartTextHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
  HGDIOBJ original = SelectObject(target, font);
  const int mode = SetBkMode(target, TRANSPARENT);
  for (const ChartPicture::Text& text : texts) {
    SetTextColor(target, ToColorRef(text.colour));
    RECT area{text.box.left, text.box.top, text.box.right, text.box.bottom};
    const UINT alignment = text.corner == ChartPicture::Text::Corner::TopLeft
                               ? DT_LEFT | DT_TOP
                               : DT_RIGHT | DT_BOTTOM;
    const std::wstring wide = win32::Widen(text.text);
    DrawTextW(target, wide.c_str(), static_cast<int>(wide.size()), &area,
              alignment | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
  }
  SetBkMode(target, mode);
  SelectObject(target, original);
  DeleteObject(font);
}

}  // namespace

ChartWindow::Impl::Impl(ChartWindow& owner, const std::string& title) : owner(owner) {
  RegisterChartClass();
  RECT outer{0, 0, kWidth, kHeight};
  AdjustWindowRectEx(&outer, WS_OVERLAPPEDWINDOW, FALSE, 0);
  frame = CreateWindowExW(0, kFrameClass, win32::Widen(title).c_str(), WS_OVERLAPPEDWINDOW, 0, 0,
                          outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                          GetModuleHandleW(nullptr), this);
}

ChartWindow::Impl::~Impl() {
  DestroyWindow(frame);
}

// The lines include their last pixel, as on the other desktops.
void ChartWindow::Impl::Draw(HDC target, int width, int height) const {
  const ChartPicture picture = ChartPictureOf(Rect{0, 0, width, height}, contents);
  Fill(target, Rect{0, 0, width, height}, picture.background);
  for (const ChartPicture::Bar& bar : picture.bars) Fill(target, bar.rect, bar.colour);
  for (const ChartPicture::Line& line : picture.lines) Line(target, line);
  for (const ChartPicture::Bar& mark : picture.marks) Fill(target, mark.rect, mark.colour);
  Texts(target, picture.texts);
}

std::optional<int> ChartWindow::Impl::IndexAt(LPARAM at) const {
  RECT inner{};
  GetClientRect(frame, &inner);
  return ChartIndexAt(Rect{0, 0, inner.right, inner.bottom}, contents,
                      Point{GET_X_LPARAM(at), GET_Y_LPARAM(at)});
}

// The window hears when the pointer leaves it only when it asks each time.
void ChartWindow::Impl::Hover(std::optional<int> index) {
  if (index) {
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, frame, 0};
    TrackMouseEvent(&track);
  }
  if (contents.hovered == index) return;
  contents.hovered = index;
  InvalidateRect(frame, nullptr, FALSE);
}

LRESULT ChartWindow::Impl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC target = BeginPaint(frame, &paint);
      RECT inner{};
      GetClientRect(frame, &inner);
      Draw(target, inner.right, inner.bottom);
      EndPaint(frame, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_SIZE:
      InvalidateRect(frame, nullptr, FALSE);
      return 0;
    case WM_LBUTTONDOWN: {
      const std::optional<int> index = IndexAt(lParam);
      if (index && owner.onChoose) owner.onChoose(*index);
      return 0;
    }
    case WM_MOUSEMOVE:
      Hover(IndexAt(lParam));
      return 0;
    case WM_MOUSELEAVE:
      Hover(std::nullopt);
      return 0;
    case WM_CLOSE:
      ShowWindow(frame, SW_HIDE);
      if (owner.onClosed) owner.onClosed();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(frame, message, wParam, lParam);
}

ChartWindow::ChartWindow(const std::string& title) : impl_(std::make_unique<Impl>(*this, title)) {}

ChartWindow::~ChartWindow() = default;

// The window opens without taking the keyboard from the board.
void ChartWindow::ShowBeside(const Dialog& dialog) {
  RECT beside{};
  GetWindowRect(dialog.impl().window, &beside);
  RECT own{};
  GetWindowRect(impl_->frame, &own);
  const int width = own.right - own.left;
  const int height = own.bottom - own.top;
  const Rect place = KeptOnScreen(Rect{beside.left, beside.bottom + kGapBeside, beside.left + width,
                                       beside.bottom + kGapBeside + height},
                                  win32::ToRect(win32::WorkAreaOf(dialog.impl().window)));
  SetWindowPos(impl_->frame, nullptr, place.left, place.top, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(impl_->frame, SW_SHOWNOACTIVATE);
}

void ChartWindow::Hide() {
  ShowWindow(impl_->frame, SW_HIDE);
}

bool ChartWindow::IsShown() const {
  return IsWindowVisible(impl_->frame) != FALSE;
}

void ChartWindow::SetTitle(const std::string& title) {
  SetWindowTextW(impl_->frame, win32::Widen(title).c_str());
}

void ChartWindow::SetPoints(const std::vector<ChartPoint>& points, std::optional<int> highlighted) {
  ChartContents& contents = impl_->contents;
  if (contents.hovered && *contents.hovered >= static_cast<int>(points.size()))
    contents.hovered.reset();
  contents.points = points;
  contents.highlighted = highlighted;
  InvalidateRect(impl_->frame, nullptr, FALSE);
}

void ChartWindow::SetLabels(const ChartLabels& labels) {
  impl_->contents.labels = labels;
  InvalidateRect(impl_->frame, nullptr, FALSE);
}

}  // namespace platform
