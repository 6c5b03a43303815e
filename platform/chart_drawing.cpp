#include "platform/chart_drawing.h"

#include <array>

#include "platform/drawing.h"

namespace platform {

namespace {

// A rectangle as a polygon whose outline, in the fill's colour, runs along its last
// pixels: exactly its pixels are painted.
void FillRect(DrawingContext& context, const Rect& rect, Colour colour) {
  if (rect.IsEmpty()) return;
  context.SelectPen(Pen{colour, 1});
  const Fill fill = Fill::Solid(colour);
  context.SelectFill(&fill);
  const std::array<Point, 4> corners = {Point{rect.left, rect.top}, Point{rect.right - 1, rect.top},
                                        Point{rect.right - 1, rect.bottom - 1},
                                        Point{rect.left, rect.bottom - 1}};
  context.Polygon(corners);
}

}  // namespace

void DrawChart(DrawingContext& context, const ChartPicture& picture) {
  FillRect(context, picture.area, picture.background);
  for (const ChartPicture::Bar& bar : picture.bars) FillRect(context, bar.rect, bar.colour);
  for (const ChartPicture::Line& line : picture.lines) {
    context.SelectPen(Pen{line.colour, 1});
    context.Line(line.from, line.to);
  }
  for (const ChartPicture::Bar& mark : picture.marks) FillRect(context, mark.rect, mark.colour);
  for (const ChartPicture::Text& text : picture.texts) {
    const auto corner = text.corner == ChartPicture::Text::Corner::TopLeft
                            ? DrawingContext::Corner::TopLeft
                            : DrawingContext::Corner::BottomRight;
    context.Text(text.box, text.text, text.colour, kChartTextHeight, corner);
  }
}

}  // namespace platform
