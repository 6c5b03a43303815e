#pragma once

#include <string>

#include "platform/image.h"

namespace platform::win32 {

// Writes the picture as a PNG file, 8-bit RGB, uncompressed: the tests' screenshots need
// no smaller file, and Windows has no PNG writer that a program can call without COM.
// False when the file cannot be written.
bool WritePng(const Image& picture, const std::string& path);

}  // namespace platform::win32
