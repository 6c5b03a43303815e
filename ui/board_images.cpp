#include "ui/board_images.h"

#include <string>

#include "platform/message_box.h"
#include "platform/process.h"
#include "ui/pictures.h"

namespace loa {

namespace {

platform::Bitmap LoadOrReport(int resourceId, const char* name) {
  platform::Bitmap bitmap = platform::LoadBitmapResource(resourceId);
  if (!bitmap.IsLoaded()) {
    platform::ShowApplicationMessage(std::string("LoadBitmap ") + name + " FAILED");
  }
  return bitmap;
}

}  // namespace

void BoardImages::Load() {
  board_ = LoadOrReport(pictures::kBoard, "IDB_BITMAP_DAMIER");
  if (!board_.IsLoaded()) platform::ExitProcess(0);
  const platform::Bitmap white = LoadOrReport(pictures::kWhiteToken, "IDB_BITMAP_JETONSW");
  const platform::Bitmap black = LoadOrReport(pictures::kBlackToken, "IDB_BITMAP_JETONSB");
  whiteFill_ = platform::Fill::Pattern(white);
  blackFill_ = platform::Fill::Pattern(black);
}

const platform::Fill* BoardImages::PieceFill(int value) const {
  if (value == 1 && whiteFill_) return &*whiteFill_;
  if (value == 2 && blackFill_) return &*blackFill_;
  return nullptr;
}

}  // namespace loa
