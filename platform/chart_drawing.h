#pragma once

#include "platform/chart_picture.h"

namespace platform {

class DrawingContext;

// Draws the chart's picture where it lies in the client area, item after item as the
// chart window draws it: a chart in any rectangle of a paint.
void DrawChart(DrawingContext& context, const ChartPicture& picture);

}  // namespace platform
