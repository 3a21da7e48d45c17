#pragma once
// Automatic layout: components that set RectTransforms so that nothing in a
// panel is a hand-placed pixel offset.
//
//  - LayoutElement     what a child asks for: minimum and preferred size and
//                      how much of the spare room it takes (flexible);
//  - VerticalStack, HorizontalStack (StackLayout.h)
//                      children one after another with spacing and padding;
//  - GridLayout        children in cells, a fixed column count or cell size;
//  - MarginBox         the parent's rectangle less safe margins and reserved
//                      strips, optionally a centred column of limited width;
//  - ContentSizeFitter sizes its own element to its content.
//
// Sizes are reference pixels (offset pixels, see RectTransform); the layout
// turns them into screen pixels with the canvas scale factor. Text sizes
// come from the engine's TextMeasurer, the one the renderer draws with.
//
// Direction: under a right-to-left Canvas (Canvas::rightToLeft) every group
// mirrors what it places, `reversed` included (see MirroredIn).
//
// When: every layout component lays out in LateUpdate (after everything the
// frame did, a panel opened or a row switched on by a timer included, and
// before it is drawn), unless a layout component sits above it, in which
// case the topmost lays out the whole subtree top down in one pass (parents
// before children, so one frame is enough).
// ApplyLayout does the same pass on demand (tools, tests, the layout check).

#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Rect.h"

namespace puntos {

class RectTransform;

struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;
  static Padding All(float v) { return {v, v, v, v}; }
  static Padding Sides(float horizontal, float vertical) { return {horizontal, vertical, horizontal, vertical}; }
};

// Where children sit in room they do not fill.
enum class LayoutAlign { Start, Center, End };

// What an element asks of a layout, per axis (x width, y height), in
// reference pixels; flexible is its share of spare room (0: none).
struct LayoutSizes {
  Vec2 min{0, 0};
  Vec2 preferred{0, 0};
  Vec2 flexible{0, 0};
};

// Base of the components that set rectangles; see the file comment.
class LayoutController : public Component {
 public:
  void LateUpdate() override;
};

// For a component that places some of its object's children by rules of
// its own (children another component makes and owns, which cannot be a
// layout group's): the layout pass calls ArrangeOwn once the object's
// children are laid out, then lays those children out again.
class CustomLayout {
 public:
  virtual ~CustomLayout() = default;
  virtual void ArrangeOwn() = 0;
};

// The sizes `object` asks for: its LayoutElement's settings where given,
// else what its layout group or its Text needs.
LayoutSizes SizesOf(const SceneObject& object);

// Lays out `root`'s subtree now (active objects only).
void ApplyLayout(SceneObject& root);

// Moves `element` to cover `screen` (screen pixels) inside its parent,
// anchored at the parent's top-left corner.
void PlaceRect(RectTransform& element, const Rect& screen);

// `element` reflected across the vertical middle of `area` (screen pixels):
// where a layout group under a right-to-left Canvas puts what it would put
// at `element` left to right, so rows, grids and a column's side
// alignment all read from the right.
Rect MirroredIn(const Rect& area, const Rect& element);

// The children of `object` a layout group places: active, with a
// RectTransform, not marked ignoreLayout.
std::vector<RectTransform*> LaidOutChildren(const SceneObject& object);

}  // namespace puntos
