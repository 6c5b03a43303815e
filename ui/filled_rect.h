#pragma once

#include <array>

#include "platform/drawing.h"
#include "platform/geometry.h"

namespace loa {

// The rectangle filled with the colour, its edges included.
inline void FillRect(platform::DrawingContext& context, const platform::Rect& rect,
                     platform::Colour colour) {
  if (rect.IsEmpty()) return;
  const platform::Fill fill = platform::Fill::Solid(colour);
  context.SelectPen(platform::Pen{colour, 1});
  context.SelectFill(&fill);
  const std::array<platform::Point, 4> corners = {platform::Point{rect.left, rect.top},
                                                  platform::Point{rect.right - 1, rect.top},
                                                  platform::Point{rect.right - 1, rect.bottom - 1},
                                                  platform::Point{rect.left, rect.bottom - 1}};
  context.Polygon(corners);
}

}  // namespace loa
