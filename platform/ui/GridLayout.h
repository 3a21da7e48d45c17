#pragma once
// Children in cells, row by row in child order, inside the padding.
//
// With a fixed column count, cells share the width (cellSize.x 0) or keep
// cellSize.x; without one (columns 0), as many cells of cellSize.x fit a row
// as the width allows. Cells are cellSize.y tall, or square when it is 0.
// Cells that would not fit the width shrink, keeping their proportions.
// Rows shorter than the grid are placed by `alignment`; `reversed` fills
// rows from the right (right-to-left).

#include "platform/ui/Layout.h"

namespace puntos {

class GridLayout final : public ComponentOf<GridLayout, LayoutController> {
 public:
  Padding padding;
  int columns = 0;
  Vec2 cellSize{0, 0};
  Vec2 spacing{0, 0};
  LayoutAlign alignment = LayoutAlign::Center;
  bool reversed = false;

  LayoutSizes Sizes() const;
  void Arrange();
  // Places `elements` in this grid's cells over `area` (screen pixels) as
  // if they were its children: for elements that must stay where they are
  // in the hierarchy but show in the grid's room.
  void ArrangeIn(const std::vector<RectTransform*>& elements, const Rect& area) const;

  // The column count and cell size (screen pixels) for a content width
  // (screen pixels) and a canvas scale.
  struct Cells {
    int columns = 1;
    Vec2 cell{0, 0};
  };
  Cells CellsFor(float contentWidth, float scale) const;
};

}  // namespace puntos
