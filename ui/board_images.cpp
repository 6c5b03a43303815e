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
  whiteTexture_ = LoadOrReport(pictures::kWhiteToken, "IDB_BITMAP_JETONSW");
  blackTexture_ = LoadOrReport(pictures::kBlackToken, "IDB_BITMAP_JETONSB");
  whiteFill_ = platform::Fill::Pattern(whiteTexture_);
  blackFill_ = platform::Fill::Pattern(blackTexture_);
}

// The textures keep their grain in proportion to the squares, as the board does.
void BoardImages::Fit(int squareSize) {
  if (squareSize == tileSize_ || squareSize <= 0) return;
  tileSize_ = squareSize;
  if (squareSize == kTileSize) {
    fitted_.reset();
    return;
  }
  const auto scaled = [squareSize](const platform::Bitmap& picture) {
    return picture.Scaled(picture.Width() * squareSize / kTileSize,
                          picture.Height() * squareSize / kTileSize);
  };
  fitted_ = Pictures{scaled(board_), platform::Fill::Pattern(scaled(whiteTexture_)),
                     platform::Fill::Pattern(scaled(blackTexture_))};
}

const platform::Fill* BoardImages::PieceFill(int value) const {
  const std::optional<platform::Fill>& white = fitted_ ? fitted_->whiteFill : whiteFill_;
  const std::optional<platform::Fill>& black = fitted_ ? fitted_->blackFill : blackFill_;
  if (value == 1 && white) return &*white;
  if (value == 2 && black) return &*black;
  return nullptr;
}

}  // namespace loa
