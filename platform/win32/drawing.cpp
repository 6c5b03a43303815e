#include "platform/drawing.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "platform/dialog.h"
#include "platform/win32/dialog_impl.h"
#include "platform/win32/images_impl.h"

namespace platform {

struct Fill::Impl {
  Impl(HBRUSH brush, Bitmap pattern) : brush(brush), pattern(std::move(pattern)) {}
  ~Impl() { DeleteObject(brush); }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  HBRUSH brush;
  Bitmap pattern;  // kept while the brush that repeats it lives
};

Fill::Fill(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
Fill::~Fill() = default;
Fill::Fill(const Fill&) = default;
Fill& Fill::operator=(const Fill&) = default;

Fill Fill::Solid(Colour colour) {
  return Fill(std::make_shared<const Impl>(CreateSolidBrush(colour), Bitmap()));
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
OwnedPen CreateOwnedPen(const Pen& pen) {
  return OwnedPen(CreatePen(PS_INSIDEFRAME, pen.width, pen.colour));
}

}  // namespace

// Each drawing call paints into the client area's surface, clipped to what the context
// may draw on, then shows what it changed.
struct DrawingContext::Impl {
  Impl(Dialog::Impl& parts, bool paintCycle)
      : parts(parts),
        clip(paintCycle ? parts.invalid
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
  Rect clip;
  OwnedPen pen = CreateOwnedPen(Pen{});
  Fill fill = Fill::Solid(Rgb(255, 255, 255));
};

DrawingContext::DrawingContext(Dialog& dialog) : DrawingContext(dialog, false) {}

DrawingContext::DrawingContext(Dialog& dialog, bool paintCycle)
    : impl_(std::make_unique<Impl>(dialog.impl(), paintCycle)) {}

DrawingContext::~DrawingContext() = default;

void DrawingContext::SelectPen(const Pen& pen) {
  impl_->pen = CreateOwnedPen(pen);
}

void DrawingContext::SelectFill(const Fill* fill) {
  if (fill != nullptr) impl_->fill = *fill;
}

void DrawingContext::CopyBitmap(const Bitmap& bitmap, Point source, const Rect& destination) {
  if (destination.IsEmpty() || !bitmap.IsLoaded()) return;
  impl_->Paint(destination, [&](HDC dc) {
    HDC from = CreateCompatibleDC(dc);
    HGDIOBJ original = SelectObject(from, bitmap.impl()->handle);
    BitBlt(dc, destination.left, destination.top, destination.Width(), destination.Height(), from,
           source.x, source.y, SRCCOPY);
    SelectObject(from, original);
    DeleteDC(from);
  });
}

// A pattern repeats from the brush origin, which is the surface's corner: the client
// area's.
void DrawingContext::Ellipse(const Rect& bounds) {
  if (bounds.IsEmpty()) return;
  impl_->Paint(bounds, [&](HDC dc) {
    SetBrushOrgEx(dc, 0, 0, nullptr);
    HGDIOBJ pen = SelectObject(dc, impl_->pen.get());
    HGDIOBJ brush = SelectObject(dc, impl_->fill.impl().brush);
    ::Ellipse(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
    SelectObject(dc, brush);
    SelectObject(dc, pen);
  });
}

void DrawingContext::DrawIconAt(const Icon& icon, Point topLeft) {
  if (!icon.IsLoaded()) return;
  const Rect target{topLeft.x, topLeft.y, topLeft.x + icon.Width(), topLeft.y + icon.Height()};
  impl_->Paint(target, [&](HDC dc) {
    DrawIconEx(dc, topLeft.x, topLeft.y, icon.impl()->bigIcon, 0, 0, 0, nullptr, DI_NORMAL);
  });
}

void DrawingContext::EraseBackground() {
  const Rect all{0, 0, impl_->parts.surface->Width(), impl_->parts.surface->Height()};
  impl_->Paint(all, [&](HDC) { impl_->parts.surface->Fill(all); });
}

PaintCycle::PaintCycle(Dialog& dialog) : DrawingContext(dialog, true), dialog_(dialog) {
  Dialog::Impl& parts = dialog.impl();
  if (!parts.erase) return;
  parts.surface->Fill(parts.invalid);
  parts.ShowSurface(parts.invalid);
}

PaintCycle::~PaintCycle() {
  dialog_.impl().Validate();
}

}  // namespace platform
