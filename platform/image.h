#pragma once

#include <vector>

#include "platform/geometry.h"

namespace platform {

// Pixels in plain memory, row after row from the top-left corner.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Colour> pixels;

  Colour At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

}  // namespace platform
