#pragma once

#include "platform/chart_window.h"

namespace platform::testing {

// What the chart window of the area and contents shows beside its pixels: its words and
// where its columns lie.
void DescribeChart(ChartSeen& seen, const Rect& area, const ChartContents& contents);

}  // namespace platform::testing
