#include "platform/images.h"

#include <utility>

#include "platform/replaceable.h"

namespace platform {

using BitmapLoaders = Replaceable<BitmapLoader, &LoadBitmapFromProgram>;

BitmapLoader SetBitmapLoader(BitmapLoader loader) {
  return BitmapLoaders::Replace(std::move(loader));
}

Bitmap LoadBitmapResource(int resourceId) {
  return BitmapLoaders::Current()(resourceId);
}

}  // namespace platform
