#pragma once

#include "platform/image.h"

namespace platform::win32 {

// The picture at another size, each pixel the average of the part of the picture that
// it covers: a picture made smaller keeps its fine lines, where dropping rows and
// columns would tear them, and its colours stay those of the picture where it is even.
Image Resampled(const Image& picture, int width, int height);

}  // namespace platform::win32
