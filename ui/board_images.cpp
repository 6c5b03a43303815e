#include "ui/board_images.h"

#include <optional>
#include <string>

#include "platform/message_box.h"
#include "platform/process.h"
#include "ui/resource_ids.h"

namespace loa {

BoardImages boardImages;
const platform::Fill* whitePieceBrush = nullptr;
const platform::Fill* blackPieceBrush = nullptr;

namespace {

platform::Bitmap LoadOrReport(int resourceId, const char* name) {
  platform::Bitmap bitmap = platform::LoadBitmapResource(resourceId);
  if (!bitmap.IsLoaded()) {
    platform::ShowApplicationMessage(std::string("LoadBitmap ") + name + " FAILED");
  }
  return bitmap;
}

// Once per process, as the fills outlive every window.
void CreatePieceBrushesOnce() {
  static bool created = false;
  static std::optional<platform::Fill> whiteFill;
  static std::optional<platform::Fill> blackFill;
  if (created) return;
  created = true;
  whiteFill = platform::Fill::Pattern(boardImages.whiteToken);
  blackFill = platform::Fill::Pattern(boardImages.blackToken);
  whitePieceBrush = whiteFill ? &*whiteFill : nullptr;
  blackPieceBrush = blackFill ? &*blackFill : nullptr;
}

}  // namespace

void LoadBoardImages() {
  boardImages.board = LoadOrReport(IDB_BITMAP_DAMIER, "IDB_BITMAP_DAMIER");
  if (!boardImages.board.IsLoaded()) platform::ExitProcess(0);
  boardImages.whiteToken = LoadOrReport(IDB_BITMAP_JETONSW, "IDB_BITMAP_JETONSW");
  boardImages.blackToken = LoadOrReport(IDB_BITMAP_JETONSB, "IDB_BITMAP_JETONSB");
  CreatePieceBrushesOnce();
}

const platform::Fill* PieceFill(int value) {
  if (value == 1) return whitePieceBrush;
  if (value == 2) return blackPieceBrush;
  return nullptr;
}

}  // namespace loa
