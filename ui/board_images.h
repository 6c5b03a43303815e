#pragma once

#include <optional>

#include "platform/drawing.h"
#include "platform/images.h"

namespace loa {

// The board picture, the two piece textures and the fills made from them.
class BoardImages {
 public:
  // Loads the three pictures. A missing board ends the program after saying so; a
  // missing piece texture is reported and its pieces keep whatever fill is in place.
  void Load();

  const platform::Bitmap& Board() const { return board_; }

  // The fill of a piece of the cell value (1 white, 2 black); null while the fill does
  // not exist, for a texture that did not load, and drawing then keeps the fill in place.
  const platform::Fill* PieceFill(int value) const;

 private:
  platform::Bitmap board_;
  std::optional<platform::Fill> whiteFill_;
  std::optional<platform::Fill> blackFill_;
};

}  // namespace loa
