#pragma once

#include "platform/drawing.h"
#include "platform/images.h"

namespace loa {

// The board picture and the two piece textures, loaded when the window opens and kept
// for the life of the process.
struct BoardImages {
  platform::Bitmap board;
  platform::Bitmap whiteToken;
  platform::Bitmap blackToken;
};

extern BoardImages boardImages;

// Loads the three pictures. A missing board ends the program after saying so; a
// missing piece texture is reported and its pieces keep whatever fill is in place.
void LoadBoardImages();

// The fills of the pieces, made from the piece textures the first time the window
// opens. Each stays null while its fill does not exist: a texture that did not load
// gives none, and drawing then keeps the fill in place.
extern const platform::Fill* whitePieceBrush;
extern const platform::Fill* blackPieceBrush;

// The fill of a piece of the cell value (1 white, 2 black).
const platform::Fill* PieceFill(int value);

}  // namespace loa
