#pragma once

#include "platform/image.h"

namespace platform::win32 {

// The picture at another size, each direction on its own. Made smaller, each pixel is the
// average of the part of the picture that it covers: it keeps its fine lines, where
// dropping rows and columns would tear them. Made larger, each pixel blends the two
// nearest pixels of the picture, so that no step of a whole source pixel shows. Where
// the picture is even, its colours stay those of the picture.
Image Resampled(const Image& picture, int width, int height);

}  // namespace platform::win32
