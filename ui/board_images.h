#pragma once

#include <optional>

#include "platform/drawing.h"
#include "platform/images.h"
#include "ui/board_geometry.h"

namespace loa {

// The board picture, the two piece textures and the fills made from them, for squares
// of the board's own size or, in the player's view, of any size.
class BoardImages {
 public:
  // Loads the three pictures. A missing board ends the program after saying so; a
  // missing piece texture is reported and its pieces keep whatever fill is in place.
  void Load();

  // The pictures for squares of the size: those loaded, for squares of the picture's own
  // (kTileSize), else versions made at that size from the largest ones loaded, so that
  // the board stays as sharp as at its own size.
  void Fit(int squareSize);
  // The size of a square in the board picture.
  int TileSize() const { return tileSize_; }

  const platform::Bitmap& Board() const { return fitted_ ? fitted_->board : board_; }

  // The fill of a piece of the cell value (1 white, 2 black); null while the fill does
  // not exist, for a texture that did not load, and drawing then keeps the fill in place.
  const platform::Fill* PieceFill(int value) const;

 private:
  struct Pictures {
    platform::Bitmap board;
    std::optional<platform::Fill> whiteFill;
    std::optional<platform::Fill> blackFill;
  };

  platform::Bitmap board_;
  platform::Bitmap whiteTexture_;
  platform::Bitmap blackTexture_;
  std::optional<platform::Fill> whiteFill_;
  std::optional<platform::Fill> blackFill_;
  std::optional<Pictures> fitted_;
  int tileSize_ = kTileSize;
};

}  // namespace loa
