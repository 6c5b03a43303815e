#include "platform/drawing.h"

#include <algorithm>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/dialog.h"
#include "platform/win32/dialog_impl.h"
#include "platform/win32/images_impl.h"
#include "platform/win32/text.h"

namespace platform {

// A pattern repeats its picture at the density of the surface that it fills: a brush
// for each density, made when it is first used.
struct Fill::Impl {
  Impl(HBRUSH brush, Bitmap pattern) : brush(brush), pattern(std::move(pattern)) {}
  ~Impl() {
    DeleteObject(brush);
    for (const auto& [dpi, scaled] : scaledBrushes) DeleteObject(scaled);
  }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  HBRUSH ForDpi(int dpi) const {
    if (dpi <= win32::kStandardDpi || !pattern.IsLoaded()) return brush;
    HBRUSH& scaled = scaledBrushes[dpi];
    if (scaled == nullptr) scaled = CreatePatternBrush(pattern.impl()->ForDpi(dpi));
    return scaled;
  }

  HBRUSH brush;
  Bitmap pattern;  // kept while the brushes that repeat it live
  mutable std::map<int, HBRUSH> scaledBrushes;
};

Fill::Fill(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
Fill::~Fill() = default;
Fill::Fill(const Fill&) = default;
Fill& Fill::operator=(const Fill&) = default;

Fill Fill::Solid(Colour colour) {
  return Fill(std::make_shared<const Impl>(CreateSolidBrush(colour), Bitmap()));
}

// The stock brush that paints nothing; deleting a stock object does nothing.
Fill Fill::Hollow() {
  return Fill(
      std::make_shared<const Impl>(static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)), Bitmap()));
}

std::optional<Fill> Fill::Pattern(const Bitmap& bitmap) {
  if (!bitmap.IsLoaded()) return std::nullopt;
  return Fill(std::make_shared<const Impl>(CreatePatternBrush(bitmap.impl()->handle), bitmap));
}

namespace {

Rect Intersection(const Rect& a, const Rect& b) {
  return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

struct PenDeleter {
  void operator()(HPEN pen) const { DeleteObject(pen); }
};
using OwnedPen = std::unique_ptr<std::remove_pointer_t<HPEN>, PenDeleter>;

// An inside-frame pen keeps the outline of an ellipse within its rectangle at every width.
OwnedPen CreateOwnedPen(const Pen& pen, const win32::Scale& scale) {
  return OwnedPen(CreatePen(PS_INSIDEFRAME, scale.ToDevice(pen.width), pen.colour));
}

}  // namespace

// Each drawing call paints into the client area's surface, clipped to what the context
// may draw on, then shows what it changed. The calls speak logical pixels; the surface
// has the window's device pixels, and what is drawn is mapped to them before it is
// drawn, so that lines and letters are drawn at the density, never stretched.
struct DrawingContext::Impl {
  Impl(Dialog::Impl& parts, bool paintCycle)
      : parts(parts),
        scale(parts.scale),
        clip(paintCycle ? scale.ToDevice(parts.invalid)
                        : Rect{0, 0, parts.surface->Width(), parts.surface->Height()}) {}

  template <typename Draw>
  void Paint(const Rect& changed, Draw draw) {
    HDC dc = parts.surface->Dc();
    HRGN region = CreateRectRgn(clip.left, clip.top, clip.right, clip.bottom);
    SelectClipRgn(dc, region);
    DeleteObject(region);
    draw(dc);
    SelectClipRgn(dc, nullptr);
    parts.ShowSurface(Intersection(changed, clip));
  }

  Dialog::Impl& parts;
  win32::Scale scale;
  Rect clip;
  OwnedPen pen = CreateOwnedPen(Pen{}, scale);
  Fill fill = Fill::Solid(Rgb(255, 255, 255));
};

DrawingContext::DrawingContext(Dialog& dialog) : DrawingContext(dialog, false) {}

DrawingContext::DrawingContext(Dialog& dialog, bool paintCycle)
    : impl_(std::make_unique<Impl>(dialog.impl(), paintCycle)) {}

DrawingContext::~DrawingContext() = default;

void DrawingContext::SelectPen(const Pen& pen) {
  impl_->pen = CreateOwnedPen(pen, impl_->scale);
}

void DrawingContext::SelectFill(const Fill* fill) {
  if (fill != nullptr) impl_->fill = *fill;
}

void DrawingContext::CopyBitmap(const Bitmap& bitmap, Point source, const Rect& destination) {
  if (destination.IsEmpty() || !bitmap.IsLoaded()) return;
  const Rect target = impl_->scale.ToDevice(destination);
  const Point origin = impl_->scale.ToDevice(source);
  impl_->Paint(target, [&](HDC dc) {
    HDC from = CreateCompatibleDC(dc);
    HGDIOBJ original = SelectObject(from, bitmap.impl()->ForDpi(impl_->scale.dpi));
    BitBlt(dc, target.left, target.top, target.Width(), target.Height(), from, origin.x, origin.y,
           SRCCOPY);
    SelectObject(from, original);
    DeleteDC(from);
  });
}

// A pattern repeats from the brush origin, which is the surface's corner: the client
// area's.
void DrawingContext::Ellipse(const Rect& logicalBounds) {
  if (logicalBounds.IsEmpty()) return;
  const Rect bounds = impl_->scale.ToDevice(logicalBounds);
  impl_->Paint(bounds, [&](HDC dc) {
    SetBrushOrgEx(dc, 0, 0, nullptr);
    HGDIOBJ pen = SelectObject(dc, impl_->pen.get());
    HGDIOBJ brush = SelectObject(dc, impl_->fill.impl().ForDpi(impl_->scale.dpi));
    ::Ellipse(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
    SelectObject(dc, brush);
    SelectObject(dc, pen);
  });
}

void DrawingContext::Line(Point logicalFrom, Point logicalTo) {
  const Point from = impl_->scale.ToDevice(logicalFrom);
  const Point to = impl_->scale.ToDevice(logicalTo);
  LOGPEN style{};
  GetObject(impl_->pen.get(), sizeof(style), &style);
  const int reach = static_cast<int>(style.lopnWidth.x) / 2 + 1;
  const Rect changed{std::min(from.x, to.x) - reach, std::min(from.y, to.y) - reach,
                     std::max(from.x, to.x) + reach + 1, std::max(from.y, to.y) + reach + 1};
  impl_->Paint(changed, [&](HDC dc) {
    // A geometric pen with round ends, as wide as the one in place.
    LOGBRUSH brush{BS_SOLID, style.lopnColor, 0};
    HPEN round =
        ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                     std::max<int>(1, static_cast<int>(style.lopnWidth.x)), &brush, 0, nullptr);
    HGDIOBJ pen = SelectObject(dc, round);
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
    SelectObject(dc, pen);
    DeleteObject(round);
  });
}

void DrawingContext::Polygon(std::span<const Point> corners) {
  if (corners.size() < 3) return;
  std::vector<POINT> points;
  const Point first = impl_->scale.ToDevice(corners[0]);
  Rect changed{first.x, first.y, first.x, first.y};
  for (const Point logicalCorner : corners) {
    const Point corner = impl_->scale.ToDevice(logicalCorner);
    points.push_back(POINT{corner.x, corner.y});
    changed = Rect{std::min(changed.left, corner.x), std::min(changed.top, corner.y),
                   std::max(changed.right, corner.x), std::max(changed.bottom, corner.y)};
  }
  LOGPEN style{};
  GetObject(impl_->pen.get(), sizeof(style), &style);
  const int reach = static_cast<int>(style.lopnWidth.x) + 1;
  changed = Rect{changed.left - reach, changed.top - reach, changed.right + reach,
                 changed.bottom + reach};
  impl_->Paint(changed, [&](HDC dc) {
    LOGBRUSH brush{BS_SOLID, style.lopnColor, 0};
    HPEN joined =
        ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_JOIN_ROUND,
                     std::max<int>(1, static_cast<int>(style.lopnWidth.x)), &brush, 0, nullptr);
    HGDIOBJ pen = SelectObject(dc, joined);
    HGDIOBJ fill = SelectObject(dc, impl_->fill.impl().ForDpi(impl_->scale.dpi));
    ::Polygon(dc, points.data(), static_cast<int>(points.size()));
    SelectObject(dc, fill);
    SelectObject(dc, pen);
    DeleteObject(joined);
  });
}

void DrawingContext::Text(const Rect& logicalBox, std::string_view text, Colour colour,
                          int pixelHeight, Corner corner) {
  if (logicalBox.IsEmpty() || text.empty() || pixelHeight <= 0) return;
  const std::wstring wide = win32::Widen(text);
  const Rect box = impl_->scale.ToDevice(logicalBox);
  impl_->Paint(box, [&](HDC dc) {
    HFONT font = CreateFontW(-impl_->scale.ToDevice(pixelHeight), 0, 0, 0, FW_BOLD, FALSE, FALSE,
                             FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
    HGDIOBJ original = SelectObject(dc, font);
    const int mode = SetBkMode(dc, TRANSPARENT);
    const COLORREF before = SetTextColor(dc, colour);
    RECT area{box.left, box.top, box.right, box.bottom};
    const UINT alignment = corner == Corner::TopLeft ? DT_LEFT | DT_TOP : DT_RIGHT | DT_BOTTOM;
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &area,
              alignment | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, before);
    SetBkMode(dc, mode);
    SelectObject(dc, original);
    DeleteObject(font);
  });
}

void DrawingContext::DrawIconAt(const Icon& icon, Point topLeft) {
  if (!icon.IsLoaded()) return;
  const Rect target = impl_->scale.ToDevice(
      Rect{topLeft.x, topLeft.y, topLeft.x + icon.Width(), topLeft.y + icon.Height()});
  impl_->Paint(target, [&](HDC dc) {
    DrawIconEx(dc, target.left, target.top, icon.impl()->bigIcon, target.Width(), target.Height(),
               0, nullptr, DI_NORMAL);
  });
}

void DrawingContext::EraseBackground() {
  const Rect all{0, 0, impl_->parts.surface->Width(), impl_->parts.surface->Height()};
  impl_->Paint(all, [&](HDC) { impl_->parts.surface->Fill(all); });
}

PaintCycle::PaintCycle(Dialog& dialog) : DrawingContext(dialog, true), dialog_(dialog) {
  Dialog::Impl& parts = dialog.impl();
  if (!parts.erase) return;
  const Rect invalid = parts.scale.ToDevice(parts.invalid);
  parts.surface->Fill(invalid);
  parts.ShowSurface(invalid);
}

PaintCycle::~PaintCycle() {
  dialog_.impl().Validate();
}

}  // namespace platform
