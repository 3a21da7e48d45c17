/*
 * Places children row by row in cells of equal size. Sizes reports what the grid would like in
 * unscaled units, while Arrange passes the laid-out children and the element's own rectangle to
 * ArrangeIn, which works in scaled units. ArrangeIn asks CellsFor for the column count and cell
 * size, then positions each child from its index alone, so the order of the children decides their
 * places.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace puntos {

GridLayout::Cells GridLayout::CellsFor(float contentWidth, float scale) const {
  Cells c;
  const float gap = spacing.x * scale;
  float width = cellSize.x * scale;
  if (columns > 0) {
    c.columns = columns;
    // What each column gets once the gaps are taken out: 320 wide with 3 columns and gaps of 10
    // gives (320 - 20) / 3 = 100. A wider cell shrinks to this.
    const float shared = (contentWidth - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    width = width > 0 ? std::min(width, shared) : shared;
  } else if (width > 0) {
    // One gap is added to the width because n cells need only n - 1 gaps: 320 wide with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3 columns. At least one column remains, however narrow
    // the content.
    c.columns = std::max(1, static_cast<int>(std::floor((contentWidth + gap) / (width + gap))));
    width = std::min(width, contentWidth);
  }
  width = std::max(width, 0.f);
  // Cells keep their proportions when they shrink.
  const float height = cellSize.y > 0 ? (cellSize.x > 0 ? cellSize.y * width / cellSize.x : cellSize.y * scale) : width;
  // A 120 x 60 cell narrowed to 100 becomes 50 high.
  c.cell = {width, height};
  return c;
}

LayoutSizes GridLayout::Sizes() const {
  LayoutSizes s;
  const std::size_t n = LaidOutChildren(owner()).size();
  // Without a fixed column count the preferred width is that of all children in one row.
  const int cols = columns > 0 ? columns : std::max<int>(1, static_cast<int>(n));
  // Rounds up: 5 children in 3 columns take (5 + 2) / 3 = 2 rows.
  const int rows =
      n == 0 ? 0 : static_cast<int>((n + static_cast<std::size_t>(cols) - 1) / static_cast<std::size_t>(cols));
  const float cellH = cellSize.y > 0 ? cellSize.y : cellSize.x;
  s.preferred.x =
      padding.left + padding.right +
      (cellSize.x > 0 ? cellSize.x * static_cast<float>(cols) + spacing.x * static_cast<float>(cols - 1) : 0);
  s.preferred.y = padding.top + padding.bottom +
                  (rows > 0 ? cellH * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1) : 0);
  s.min = {padding.left + padding.right, s.preferred.y};
  return s;
}

void GridLayout::Arrange() {
  const RectTransform* self = owner().GetComponent<RectTransform>();
  if (!self) return;
  ArrangeIn(LaidOutChildren(owner()), self->rect());
}

void GridLayout::ArrangeIn(const std::vector<RectTransform*>& children, const Rect& r) const {
  if (children.empty()) return;
  // The first child's scale serves the whole grid, so the empty list has to return before this.
  const float scale = children.front()->scaleFactor();
  const Rect content{r.x + padding.left * scale, r.y + padding.top * scale,
                     r.width - (padding.left + padding.right) * scale,
                     r.height - (padding.top + padding.bottom) * scale};
  const Cells c = CellsFor(content.width, scale);
  const bool mirror = Canvas::RightToLeftAt(owner());
  const Vec2 gap = spacing * scale;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const int row = static_cast<int>(i) / c.columns;
    int col = static_cast<int>(i) % c.columns;
    // The cells of this row, for placing a short last row.
    const int inRow = std::min<int>(c.columns, static_cast<int>(children.size()) - row * c.columns);
    const float rowWidth = c.cell.x * static_cast<float>(inRow) + gap.x * static_cast<float>(inRow - 1);
    const float room = std::max(0.f, content.width - rowWidth);
    // With 5 children in 3 columns of 100 and gaps of 10, the last row is 210 wide; in 320 that
    // leaves 110, so centring starts it at 55.
    const float start = alignment == LayoutAlign::Start ? 0 : alignment == LayoutAlign::Center ? room / 2 : room;
    // Reverses within the cells the row really has, so a short row keeps no hole at its start.
    if (reversed) col = inRow - 1 - col;
    const float x = content.x + start + static_cast<float>(col) * (c.cell.x + gap.x);
    const float y = content.y + static_cast<float>(row) * (c.cell.y + gap.y);
    const Rect cell{x, y, c.cell.x, c.cell.y};
    PlaceRect(*children[i], mirror ? MirroredIn(r, cell) : cell);
  }
}

}  // namespace puntos
