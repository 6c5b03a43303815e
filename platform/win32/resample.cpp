#include "platform/win32/resample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace platform::win32 {

namespace {

// How much of each source pixel one pixel of the new size covers, along one direction.
struct Span {
  int first = 0;
  std::vector<double> weights;
};

// Made smaller: the share of each source pixel that the new pixel covers.
Span AveragedSpan(int target, int from, int to) {
  const double ratio = static_cast<double>(from) / to;
  const double start = target * ratio;
  const double end = (target + 1) * ratio;
  Span span;
  span.first = static_cast<int>(std::floor(start));
  const int last = std::min(from, static_cast<int>(std::ceil(end)));
  for (int source = span.first; source < last; ++source) {
    const double covered = std::min<double>(end, source + 1) - std::max<double>(start, source);
    span.weights.push_back(covered / ratio);
  }
  return span;
}

// Made larger: the two source pixels whose centres lie either side of the new pixel's
// centre, each weighed by its nearness; past the outer centres, the outer pixel alone.
Span BlendedSpan(int target, int from, int to) {
  const double centre = std::clamp((target + 0.5) * from / to - 0.5, 0.0, from - 1.0);
  Span span;
  span.first = std::min(static_cast<int>(std::floor(centre)), from - 2);
  const double nearness = centre - span.first;
  span.weights = {1.0 - nearness, nearness};
  return span;
}

Span SpanOf(int target, int from, int to) {
  return to > from && from > 1 ? BlendedSpan(target, from, to) : AveragedSpan(target, from, to);
}

using Sum = std::array<double, 3>;

void Add(Sum& sum, Colour colour, double weight) {
  sum[0] += RedOf(colour) * weight;
  sum[1] += GreenOf(colour) * weight;
  sum[2] += BlueOf(colour) * weight;
}

Colour ColourOf(const Sum& sum) {
  auto channel = [](double value) {
    return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
  };
  return Rgb(channel(sum[0]), channel(sum[1]), channel(sum[2]));
}

}  // namespace

Image Resampled(const Image& picture, int width, int height) {
  Image scaled{width, height, {}};
  if (picture.width <= 0 || picture.height <= 0) return scaled;
  std::vector<Span> columns;
  for (int x = 0; x < width; ++x) columns.push_back(SpanOf(x, picture.width, width));
  scaled.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const Span row = SpanOf(y, picture.height, height);
    for (const Span& column : columns) {
      Sum sum{};
      for (std::size_t j = 0; j < row.weights.size(); ++j) {
        for (std::size_t i = 0; i < column.weights.size(); ++i) {
          Add(sum, picture.At(column.first + static_cast<int>(i), row.first + static_cast<int>(j)),
              row.weights[j] * column.weights[i]);
        }
      }
      scaled.pixels.push_back(ColourOf(sum));
    }
  }
  return scaled;
}

}  // namespace platform::win32
