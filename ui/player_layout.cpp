#include "ui/player_layout.h"

#include <algorithm>

namespace loa {

namespace {

// How far from the panel's edge a press still takes it.
constexpr int kEdgeReach = 4;

}  // namespace

int HeldPanelWidth(const platform::Rect& client, int wanted) {
  const int widest = std::max(kMinPanelWidth, client.Width() - kMinBoardSide);
  return std::clamp(wanted, kMinPanelWidth, widest);
}

// The board stands in the middle of the space left of the panel, its margin about a
// sixteenth of its side so that the coordinates grow with the squares.
PlayerLayout PlayerLayoutOf(const platform::Rect& client, int panelWidth) {
  PlayerLayout layout;
  const int panel = HeldPanelWidth(client, panelWidth);
  const int left = std::max(0, client.Width() - panel);
  const int side = std::min(left, client.Height());
  layout.margin = std::max(14, side / 16);
  layout.squareSize = std::max(1, (side - 2 * layout.margin) / 8);
  const int boardSide = 8 * layout.squareSize + 2 * layout.margin;
  const int boardLeft = std::max(0, (left - boardSide) / 2);
  const int boardTop = std::max(0, (client.Height() - boardSide) / 2);
  layout.board = platform::Rect{boardLeft, boardTop, boardLeft + boardSide, boardTop + boardSide};
  layout.origin = platform::Point{boardLeft + layout.margin, boardTop + layout.margin};
  layout.squares =
      platform::Rect{layout.origin.x, layout.origin.y, layout.origin.x + 8 * layout.squareSize,
                     layout.origin.y + 8 * layout.squareSize};
  layout.panel = platform::Rect{left, 0, client.Width(), client.Height()};
  return layout;
}

bool OnPanelEdge(const PlayerLayout& layout, platform::Point point) {
  return point.x >= layout.panel.left - kEdgeReach && point.x <= layout.panel.left + kEdgeReach &&
         point.y >= layout.panel.top && point.y < layout.panel.bottom;
}

}  // namespace loa
