#include "platform/images.h"

#include <utility>

#include "platform/replaceable.h"

namespace platform {

namespace {

BitmapLoader& CurrentLoader() {
  return ReplaceableSlot<BitmapLoader>(LoadBitmapFromProgram);
}

}  // namespace

BitmapLoader SetBitmapLoader(BitmapLoader loader) {
  return Replace<BitmapLoader>(CurrentLoader(), std::move(loader), LoadBitmapFromProgram);
}

Bitmap LoadBitmapResource(int resourceId) {
  return CurrentLoader()(resourceId);
}

}  // namespace platform
