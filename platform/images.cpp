#include "platform/images.h"

#include <utility>

namespace platform {

namespace {

BitmapLoader& CurrentLoader() {
  static BitmapLoader loader = LoadBitmapFromProgram;
  return loader;
}

}  // namespace

BitmapLoader SetBitmapLoader(BitmapLoader loader) {
  return std::exchange(CurrentLoader(), std::move(loader));
}

Bitmap LoadBitmapResource(int resourceId) {
  return CurrentLoader()(resourceId);
}

}  // namespace platform
