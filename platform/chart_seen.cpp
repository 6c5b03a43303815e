#include "platform/chart_seen.h"

namespace platform::testing {

void DescribeChart(ChartSeen& seen, const Rect& area, const ChartContents& contents) {
  for (const ChartPicture::Text& text : ChartPictureOf(area, contents).texts)
    seen.texts.push_back(text.text);
  for (int i = 0; i < static_cast<int>(contents.points.size()); ++i)
    seen.columns.push_back(ChartColumnCentre(area, contents, i));
}

}  // namespace platform::testing
