#pragma once

#include "platform/geometry.h"

namespace loa {

// Where the parts of the player's view lie in the client area: the board, square, as
// large as the space left of the side panel allows, with a margin around its squares
// for the coordinates, and the panel along the right edge.
struct PlayerLayout {
  platform::Point origin;  // the top-left corner of the squares
  int squareSize = 0;
  int margin = 0;  // between the squares and the board's edge, where the coordinates go
  platform::Rect squares;
  platform::Rect board;  // the squares and their margin
  platform::Rect panel;
};

inline constexpr int kDefaultPanelWidth = 300;
inline constexpr int kMinPanelWidth = 180;
// The least board the view leaves, squares and margin, when the panel is dragged wider.
inline constexpr int kMinBoardSide = 200;
// The client area that the view opens with, and the least it may be made.
inline constexpr int kPlayerViewWidth = 900;
inline constexpr int kPlayerViewHeight = 600;
inline constexpr int kPlayerViewMinWidth = kMinBoardSide + kMinPanelWidth;
inline constexpr int kPlayerViewMinHeight = kMinBoardSide;

// The panel's width as wanted, held between its least width and what leaves the board its
// least side.
int HeldPanelWidth(const platform::Rect& client, int wanted);

PlayerLayout PlayerLayoutOf(const platform::Rect& client, int panelWidth);

// Whether the point lies on the panel's left edge, where dragging changes its width.
bool OnPanelEdge(const PlayerLayout& layout, platform::Point point);

}  // namespace loa
